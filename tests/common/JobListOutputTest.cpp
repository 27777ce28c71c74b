// The text export of the job lists of Stilecraft and Tallybook.
#include <gtest/gtest.h>

#include "common/JobListOutput.h"

using namespace trevano;

TEST(JobListExport, TheExactBytes) {
    EXPECT_EQ(JobListExportFile(" SMITH ", {"a", "  **", ""}),
              std::string(37, ' ') + "SMITH\n" + "      Quanity            Dimension                   Item\n\n" +
                  "a\n  **\n\n\r\n");
    EXPECT_EQ(JobListExportFile("", {}).substr(0, 41), std::string(40, ' ') + "\n");
    EXPECT_EQ(JobListExportFile(std::string(20, 'J'), {}).substr(0, 51),
              std::string(30, ' ') + std::string(20, 'J') + "\n");
    // A name wider than 80 characters starts in the first column.
    EXPECT_EQ(JobListExportFile(std::string(81, 'J'), {}).substr(0, 82), std::string(81, 'J') + "\n");
    // Characters, not bytes, are centred: "CAFÉ" is four.
    EXPECT_EQ(JobListExportFile("CAF\xc3\x89", {}).substr(0, 44), std::string(38, ' ') + "CAF\xc3\x89\n");
}
