#pragma once
// The layers of the suite, in one table: each folder of the code and the
// folders its files may include. A folder may always include its own files.
// Imports run one way: a program's shell above its screens, the screens
// above their kit, all above computations/, common/ and platform/; a screen
// folder never includes another screen folder. Folders marked standard C++
// include no Qt header.

#include <string_view>
#include <vector>

namespace trevano::layering {

struct Layer {
    std::string_view folder;                  // from the repository root
    std::vector<std::string_view> mayInclude;  // other folders
    bool standardCppOnly = false;
    // A program's own folder holds only its main.cpp: its subfolders are
    // layers of their own, never part of it.
    bool topFilesOnly = false;
};

inline const std::vector<Layer>& Layers() {
    using V = std::vector<std::string_view>;
    static const V base = {"common"};
    static const V boxdeskBelowScreens = {"boxdesk/kit", "boxdesk/logic", "platform", "computations", "common"};
    static const V stilecraftBelowScreens = {"stilecraft/kit", "stilecraft/partslists", "stilecraft/process",
                                             "platform", "common"};
    static const V tallybookBelowScreens = {"tallybook/kit",  "tallybook/lists", "tallybook/boxparts",
                                            "tallybook/process", "platform", "computations", "common"};
    static const std::vector<Layer> layers = [&] {
        std::vector<Layer> l = {
            {"common", {}, true},
            {"computations", base, true},
            {"platform", base},

            {"boxdesk/logic", {"computations", "common"}, true},
            {"boxdesk/kit", {"boxdesk/logic", "platform", "computations", "common"}},
            {"boxdesk/shell",
             {"boxdesk/start", "boxdesk/selection", "boxdesk/help", "boxdesk/cutlist", "boxdesk/base",
              "boxdesk/overhead", "boxdesk/drawers", "boxdesk/standards", "boxdesk/elevation", "boxdesk/kit",
              "boxdesk/logic", "platform", "computations", "common"}},
            {"boxdesk",
             {"boxdesk/shell", "boxdesk/kit", "boxdesk/logic", "platform", "computations", "common"},
             false,
             true},

            {"stilecraft/process", base, true},
            {"stilecraft/partslists", {"stilecraft/process", "common"}, true},
            {"stilecraft/kit", {"stilecraft/partslists", "stilecraft/process", "platform", "common"}},
            {"stilecraft/shell",
             {"stilecraft/jobscreen", "stilecraft/partslistscreen", "stilecraft/standards", "stilecraft/extradoors",
              "stilecraft/help", "stilecraft/kit", "stilecraft/partslists", "stilecraft/process", "platform",
              "common"}},
            {"stilecraft", {"stilecraft/shell", "stilecraft/kit", "platform", "common"}, false, true},

            {"tallybook/process", {"computations", "common"}, true},
            {"tallybook/lists", {"tallybook/process", "computations", "common"}, true},
            {"tallybook/boxparts", {"tallybook/process", "computations", "common"}, true},
            {"tallybook/kit",
             {"tallybook/lists", "tallybook/boxparts", "tallybook/process", "platform", "computations", "common"}},
            {"tallybook/shell",
             {"tallybook/jobscreen", "tallybook/cutlistscreen", "tallybook/help", "tallybook/kit", "tallybook/lists",
              "tallybook/boxparts", "tallybook/process", "platform", "computations", "common"}},
            {"tallybook", {"tallybook/shell", "tallybook/kit", "platform", "computations", "common"}, false, true},

            {"reckonpad/core", {}, true},
            {"reckonpad/ui", {"reckonpad/core", "platform", "common"}},
            {"reckonpad", {"reckonpad/ui", "reckonpad/core", "platform", "common"}, false, true},
        };
        // The screen folders of each program, all on one floor.
        for (std::string_view screen : {"boxdesk/start", "boxdesk/selection", "boxdesk/help", "boxdesk/cutlist",
                                        "boxdesk/base", "boxdesk/overhead", "boxdesk/drawers", "boxdesk/standards",
                                        "boxdesk/elevation"})
            l.push_back({screen, boxdeskBelowScreens});
        for (std::string_view screen : {"stilecraft/jobscreen", "stilecraft/partslistscreen", "stilecraft/standards",
                                        "stilecraft/extradoors", "stilecraft/help"})
            l.push_back({screen, stilecraftBelowScreens});
        for (std::string_view screen : {"tallybook/jobscreen", "tallybook/cutlistscreen", "tallybook/help"})
            l.push_back({screen, tallybookBelowScreens});
        return l;
    }();
    return layers;
}

// The folders whose code the table covers; tests/ and bench/ may include
// anything.
inline constexpr std::string_view kCodeFolders[] = {"common",     "computations", "platform", "boxdesk",
                                                    "stilecraft", "tallybook",    "reckonpad"};

}  // namespace trevano::layering
