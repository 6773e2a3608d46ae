/*
 * Checks that the decimal separator is read from the user's locale while the C library keeps
 * writing '.'. It also checks that a C-library numeric locale set elsewhere does not reach rt's
 * conversions. A de_DE locale is compiled once per suite into a temporary folder found through
 * LOCPATH, and the tests skip when that fails.
 */
#include "runtime/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    // Only the name pointer is kept, so the name must outlive the object.
    ScopedEnv(const char* name, const std::string& value) : name_(name)
    {
        const char* old = std::getenv(name);
        hadValue_ = old != nullptr;
        if (hadValue_)
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (hadValue_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool hadValue_ = false;
    std::string old_;
};

// A German locale built into a private folder, since the machine may have
// no decimal-comma locale installed.
class CommaLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array. On
        // failure built_ stays false and every test skips.
        char pattern[] = "/tmp/rt-locale-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return;
        folder_ = pattern;
        const std::string command = "localedef -i de_DE -f UTF-8 " + folder_ + "/de_DE.UTF-8 >/dev/null 2>&1";
        built_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite()
    {
        if (!folder_.empty())
            std::filesystem::remove_all(folder_);
    }
    void SetUp() override
    {
        // Saved before the skip so that TearDown, which still runs for a skipped test, restores a
        // real value.
        saved_ = rt::DecimalSeparator();
        if (!built_)
            GTEST_SKIP() << "localedef cannot build de_DE (Debian package locales)";
    }
    void TearDown() override
    {
        rt::SetDecimalSeparator(saved_);
        std::setlocale(LC_NUMERIC, "C");
    }

    static inline std::string folder_;
    static inline bool built_ = false;

private:
    char saved_ = '.';
};

TEST_F(CommaLocale, SeparatorComesFromTheUserLocaleAndCNumbersStay)
{
    const ScopedEnv path("LOCPATH", folder_);
    {
        const ScopedEnv all("LC_ALL", "de_DE.UTF-8");
        rt::InitDecimalSeparatorFromLocale();
        EXPECT_EQ(rt::DecimalSeparator(), ',');
        // The separator follows the locale but LC_NUMERIC stays C, so snprintf still writes 2.5
        // while FloatToStr writes 2,5.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
        EXPECT_STREQ(buffer, "2.5");
        EXPECT_EQ(rt::FloatToStr(2.5), "2,5");
    }
    const ScopedEnv all("LC_ALL", "C");
    rt::InitDecimalSeparatorFromLocale();
    EXPECT_EQ(rt::DecimalSeparator(), '.');
}

// The C library's own numeric locale (set by a GUI toolkit, say) does not
// leak into the program's texts.
TEST_F(CommaLocale, ConversionsIgnoreTheCLibraryLocale)
{
    const ScopedEnv path("LOCPATH", folder_);
    const ScopedEnv all("LC_ALL", "de_DE.UTF-8");
    // The empty name takes LC_NUMERIC from the environment. The snprintf check proves the C
    // library now writes a comma before rt is tested.
    ASSERT_NE(std::setlocale(LC_NUMERIC, ""), nullptr);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    ASSERT_STREQ(buffer, "2,5");
    rt::SetDecimalSeparator('.');
    EXPECT_EQ(rt::FormatGeneral(0.0000123456, 5, 3), "1.2346E-005");
    EXPECT_EQ(rt::StrToFloat("2.5"), 2.5L);
}

}  // namespace
