#pragma once

#include "Classes/CustomView/InterfaceKit.hpp"
#include "support/UIKitFixture.hpp"

// A fresh UI layer on the virtual clock with the kit's interface files and images registered.
class KitFixture : public support::UIKitFixture {
protected:
    void SetUp() override {
        support::UIKitFixture::SetUp();
        orvo::registerInterfaceKit();
    }
};
