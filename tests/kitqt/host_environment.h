#pragma once
// The window kit on Qt for a whole test program: one HostApplication made
// before the first test and taken down after the last. A test program
// defines it once, at namespace scope:
//   const auto* const environment = kittest::addHostEnvironment("test_kit");

#include <gtest/gtest.h>

#include <memory>

#include "platform/kit/host_application.h"

namespace kittest {

class HostEnvironment : public ::testing::Environment {
public:
    explicit HostEnvironment(const char* program) : name_(program) {}
    void SetUp() override { app = std::make_unique<kit::HostApplication>(argc_, argv_); }
    void TearDown() override { app.reset(); }
    std::unique_ptr<kit::HostApplication> app;

private:
    const char* name_;
    int argc_ = 1;
    char* argv_[2] = {const_cast<char*>(name_), nullptr};  // Qt keeps both for the program's life
};

inline HostEnvironment* addHostEnvironment(const char* program) {
    return static_cast<HostEnvironment*>(::testing::AddGlobalTestEnvironment(new HostEnvironment(program)));
}

}  // namespace kittest
