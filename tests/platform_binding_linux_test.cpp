// Where the library loads libtolm.so.1 from: the folder of the file that
// holds the library (libquarnex.so, or the program that links it in; an
// installed program without one beside it, the library folder at the path
// the build fixed from its own folder), never the working directory or the
// library search path. A stand-in component marks a file when it is loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using QvFuncType = const char* (*)(int, int, const char*, char*);

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

void copyFile(const std::string& from, const std::string& to) {
    ASSERT_EQ(std::system(("cp '" + from + "' '" + to + "'").c_str()), 0) << from;
}

class ComponentLoading : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quarnex-binding-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        top_ = pattern;
        mark_ = top_ + "/loaded";
        setenv("QUARNEX_PLANTED_MARK", mark_.c_str(), 1);
        ASSERT_NE(getcwd(cwd_, sizeof cwd_), nullptr);
    }
    void TearDown() override {
        if (chdir(cwd_) != 0) ADD_FAILURE() << "cannot go back to " << cwd_;
        for (void* handle : handles_) dlclose(handle);
        unsetenv("QUARNEX_PLANTED_MARK");
        std::system(("rm -rf '" + top_ + "'").c_str());
    }
    // A folder below the test's own, with a stand-in libtolm.so.1 when asked.
    std::string folder(const std::string& name, bool planted) {
        const std::string path = top_ + "/" + name;
        EXPECT_EQ(std::system(("mkdir -p '" + path + "'").c_str()), 0) << path;
        if (planted) copyFile(QUARNEX_PLANTED_TOLM, path + "/libtolm.so.1");
        return path;
    }
    // Loads a copy of libquarnex.so from `where` and runs query code -1.
    std::string probeWithLibraryIn(const std::string& where) {
        copyFile(QUARNEX_SHARED_LIB, where + "/libquarnex.so");
        void* handle = dlopen((where + "/libquarnex.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(handle, nullptr) << dlerror();
        if (!handle) return "";
        handles_.push_back(handle);
        auto qvFunc = reinterpret_cast<QvFuncType>(dlsym(handle, "QvFunc"));
        return qvFunc ? qvFunc(-1, 0, "", nullptr) : "";
    }
    // A copy of the command as installed, PREFIX/bin/quarnex, with no
    // component anywhere in its prefix.
    std::string installedCommand() {
        const std::string command = folder("prefix/bin", false) + "/quarnex";
        copyFile(QUARNEX_CLI, command);
        return command;
    }
    // NAME/bin with a stand-in beside it and in its library folder.
    std::string decoyBin(const std::string& name) {
        folder(name + "/bin/" + QUARNEX_PROGRAM_COMPONENT_FOLDER, true);
        return folder(name + "/bin", true);
    }
    int runCommand(const std::string& shellLine) {
        return std::system(("cd '" + planted_ + "' && " + shellLine + " >/dev/null 2>&1").c_str());
    }

    std::string top_, mark_, planted_;
    char cwd_[4096] = {};
    std::vector<void*> handles_;
};

TEST_F(ComponentLoading, TheComponentBesideTheLibraryIsLoaded) {
    const std::string home = folder("home", true);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(probeWithLibraryIn(home), "0");  // the stand-in has no entry points
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(exists(mark_));
}

TEST_F(ComponentLoading, OneOnlyInTheWorkingDirectoryIsNeverLoaded) {
    const std::string home = folder("home", false);
    const std::string working = folder("working", true);
    ASSERT_EQ(chdir(working.c_str()), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(probeWithLibraryIn(home), "0");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Error: Load library fail\n");
    EXPECT_FALSE(exists(mark_));
}

TEST_F(ComponentLoading, TheCommandLoadsTheOneBesideItselfOnly) {
    planted_ = folder("working", true);
    // From a working directory that is also on the search path, the command
    // loads the component of its own folder.
    ASSERT_EQ(runCommand("LD_LIBRARY_PATH=. '" + std::string(QUARNEX_CLI) + "' --json"), 0);
    EXPECT_FALSE(exists(mark_));
    // Started by name through PATH (its file then found in the memory map),
    // a copy of the command with the stand-in beside it loads that one.
    const std::string bin = folder("bin", true);
    copyFile(QUARNEX_CLI, bin + "/quarnex");
    ASSERT_EQ(runCommand("PATH='" + bin + "':\"$PATH\" quarnex --json"), 0);
    EXPECT_TRUE(exists(mark_));
}

TEST_F(ComponentLoading, AnInstalledCommandLoadsTheOneInItsLibraryFolder) {
    // PREFIX/bin/quarnex with nothing beside it: the component of
    // PREFIX/<library folder>, whether started by its path or through PATH.
    const std::string command = installedCommand();
    folder(std::string("prefix/bin/") + QUARNEX_PROGRAM_COMPONENT_FOLDER, true);
    planted_ = folder("working", false);
    ASSERT_EQ(runCommand("'" + command + "' --json"), 0);
    EXPECT_TRUE(exists(mark_));
    std::remove(mark_.c_str());
    ASSERT_EQ(runCommand("PATH='" + top_ + "/prefix/bin':\"$PATH\" quarnex --json"), 0);
    EXPECT_TRUE(exists(mark_));
}

TEST_F(ComponentLoading, AnInstalledCommandNeverTakesOneFromTheWorkingDirectory) {
    // Nothing in its own folders: one in the working directory, which is on
    // the search path too, and one in the library folder of the working
    // directory's parent are never loaded.
    const std::string command = installedCommand();
    planted_ = decoyBin("working");
    EXPECT_EQ(runCommand("LD_LIBRARY_PATH=. '" + command + "' --json"), 0);
    EXPECT_FALSE(exists(mark_));
}

TEST_F(ComponentLoading, TheNameTheCommandIsStartedByChoosesNoFolder) {
    // argv[0] is whoever starts the program's to choose: started as a
    // command of a folder that holds a component (beside it and in its
    // library folder), a copy with none of its own loads neither.
    const std::string command = installedCommand();
    planted_ = decoyBin("decoy");
    EXPECT_EQ(runCommand("bash -c \"exec -a '" + planted_ + "/quarnex' '" + command + "' --json\""), 0);
    EXPECT_FALSE(exists(mark_));
}

}  // namespace
