// Imports run one way: every include of the code stays within the layer
// table, and the check itself catches what it is there to catch.

#include "LayerCheck.h"

#include <gtest/gtest.h>

namespace trevano::layering {
namespace {

// Runs the check over the real source tree. The emptiness assertion stops a wrong root from
// passing with no files and therefore no violations.
TEST(Layering, EveryIncludeOfTheCodeRunsDownwards) {
    const std::vector<SourceFile> files = CodeFiles(TREVANO_SOURCE_DIR);
    ASSERT_FALSE(files.empty()) << "no code found below " << TREVANO_SOURCE_DIR;
    std::string report;
    for (const std::string& v : LayerViolations(files, Layers())) report += v + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

// One made-up file and whether the check must report it. Each violating case holds exactly one bad
// include or an unknown folder, so exactly one message is expected.
struct Case {
    const char* what;
    SourceFile file;
    bool violates;
};

// Lets gtest print the case by its description in the test output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class LayerCheckCases : public ::testing::TestWithParam<Case> {};

TEST_P(LayerCheckCases, NamesTheFileAndTheInclude) {
    const Case& c = GetParam();
    const std::vector<std::string> v = LayerViolations({c.file}, Layers());
    // The count is exact, so a case that trips two checks, or none, fails here.
    ASSERT_EQ(v.size(), c.violates ? 1u : 0u) << c.what;
    if (c.violates) {
        // Each message must begin with the path of the offending file.
        EXPECT_TRUE(v[0].starts_with(c.file.path)) << v[0];
    }
}

// The cases cover whitespace around '#', a Qt header in a standard-C++ layer, a test header
// included from code, an unknown subfolder of a program, and a relative include that resolves from
// boxdesk/kit to boxdesk/shell. The passing cases show that an include of the file's own folder,
// an angle include in a screen and the shell including screens are all allowed.
INSTANTIATE_TEST_SUITE_P(
    Layering, LayerCheckCases,
    ::testing::Values(
        Case{"a screen including its shell", {"boxdesk/base/BASESCRN.cpp", "#include \"boxdesk/shell/Boxdesk.h\"\n"},
             true},
        Case{"a screen including a sibling screen",
             {"boxdesk/base/BASESCRN.cpp", "#include \"boxdesk/cutlist/CUTLIST.h\"\n"}, true},
        Case{"the kit including a screen", {"boxdesk/kit/InputScreen.cpp", "#include \"boxdesk/base/BASESCRN.h\"\n"},
             true},
        Case{"logic including the kit", {"boxdesk/logic/X.h", "  #  include \"boxdesk/kit/BoxdeskApp.h\"\n"}, true},
        Case{"logic including Qt", {"boxdesk/logic/X.cpp", "#include <QString>\n"}, true},
        Case{"common including platform", {"common/X.h", "#include \"platform/Form.h\"\n"}, true},
        Case{"code including a test", {"platform/X.cpp", "#include \"tests/support/ExampleCabinets.h\"\n"}, true},
        Case{"a file of a folder the table does not know", {"boxdesk/misc/X.cpp", ""}, true},
        Case{"a screen including its own folder and the kit",
             {"boxdesk/base/BASESCRN.cpp",
              "#include \"BASESCRN.h\"\n#include \"boxdesk/kit/InputScreen.h\"\n#include <QEvent>\n"},
             false},
        Case{"the shell including the screens",
             {"boxdesk/shell/Boxdesk.cpp", "#include \"boxdesk/base/BASESCRN.h\"\n"}, false},
        Case{"a relative include leaving the folder upwards",
             {"boxdesk/kit/X.cpp", "#include \"../shell/Boxdesk.h\"\n"}, true}));

}  // namespace
}  // namespace trevano::layering
