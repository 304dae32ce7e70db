/*
 * Stores an error code with its text, a null text becoming an empty one.
 */
#include "pxlkit/core/PxlException.h"

CPxlException::CPxlException(const char* text, int32_t code)
    : code(code), text(text ? text : "")
{
}
