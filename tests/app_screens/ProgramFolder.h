#pragma once
// The whole program's tests run it in a program folder of its own: a
// career database with one career (or a copy of the given one), the
// installation's settings and an
// empty user database, on a work area of 1024 x 768. The working
// directory, the settings' locations and the work area come back when the
// folder goes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppPaths.h"
#include "app/RegistryHelpers.h"
#include "app/program/ComponentScreens.h"
#include "brainstormer/CareerDbWriter.h"
#include "platform/base/Registry.h"
#include "platform/ui/desktop/Screen.h"
#include "tests/support/TempDir.h"

class TestProgramFolder {
public:
    explicit TestProgramFolder(const char* careerDatabase = nullptr)
    {
        std::filesystem::create_directories(m_dir.File("data"));
        std::filesystem::create_directories(m_dir.File("system"));
        if (careerDatabase) {
            std::filesystem::copy_file(careerDatabase, m_dir.File("system/occ.db"));
        } else {
            CareerSpec career;
            career.title = "Astronomer";
            career.description = "Studies the sky.";
            career.crosswalk1 = "19-2011.00";
            TempDir::WriteAll(m_dir.File("system/occ.db"), WriteCareerDb({career}));
        }
        m_oldCwd = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.path());
        setenv("VOCATRIX_REGISTRY_DIR", m_dir.File("registry").c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_dir.File("config").c_str(), 1);
        SetProgramFolder(m_dir.path().c_str());
        RegConfigureDefaultLocations(GetProgramFolder());
        EXPECT_TRUE(WriteRegString("Installation", "Url_OOH", "https://www.bls.gov/ooh/", TRUE));
        RECT workArea{0, 0, 1024, 768};
        SetWorkAreaForTesting(&workArea);
        RegisterComponentScreens();
    }
    ~TestProgramFolder()
    {
        SetWorkAreaForTesting(nullptr);
        std::filesystem::current_path(m_oldCwd);
        unsetenv("VOCATRIX_REGISTRY_DIR");
        unsetenv("XDG_CONFIG_HOME");
    }
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

    std::string File(const std::string& name) const { return m_dir.File(name); }

private:
    TempDir m_dir;
    std::filesystem::path m_oldCwd;
};
