#pragma once

// Delta coding of PCM samples: each sample becomes its difference from the
// previous reconstructed sample, clamped to a signed range of `bits` bits.
// The predictor follows the decoded signal, so clamping errors do not add up.
// Counts are samples in the 8-bit form and bytes in the 16-bit form; every
// function answers the count coded (bytes for the 16-bit form) or 0 when its
// arguments are refused, writing nothing then.

// bits 3..8
int Sonvik_DeltaPack(unsigned char* dst, int dstLen, unsigned char* src, int n, int bits);
int Sonvik_DeltaUnpack(unsigned char* dst, int dstLen, unsigned char* src, int n);
// bits 3..16
int Sonvik_DeltaPack(short* dst, int dstBytes, short* src, int nBytes, int bits);
int Sonvik_DeltaUnpack(short* dst, int dstBytes, short* src, int nBytes);
