#pragma once
// Suite-wide loads over any fixture Base whose own suite set-up comes first
// (it makes the working folder they read): the world's tables, the message
// templates, or both, freed after the suite in the reverse order.
#include <gtest/gtest.h>

#include "manager/club/ManagerMessage.h"
#include "tools/world/Load.h"

template <class Base> class WithWorldTables : public Base {
protected:
    static void SetUpTestSuite()
    {
        Base::SetUpTestSuite();
        world::LoadTables();
    }
    static void TearDownTestSuite()
    {
        world::FreeTables();
        Base::TearDownTestSuite();
    }
};

template <class Base> class WithMessageTemplates : public Base {
protected:
    static void SetUpTestSuite()
    {
        Base::SetUpTestSuite();
        ASSERT_TRUE(gMessageTemplates.Load());
    }
    static void TearDownTestSuite()
    {
        gMessageTemplates.Free();
        Base::TearDownTestSuite();
    }
};

// The world's tables and the message templates, as a career's screens read them.
template <class Base> using WithCareerTables = WithMessageTemplates<WithWorldTables<Base>>;
