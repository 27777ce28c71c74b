// The standards editor opened from the selection screen: reading the shop
// standards, the pages' Enter chains and enable rules, the boxes' rules,
// SAVE and the ways out.

#include "boxdesk/selection/SELSCRN.h"
#include "tests/boxdesk/standards/StandardsEditorFixture.h"
#include "tests/support/ContextMenus.h"
#include "tests/support/ExampleCabinets.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <fstream>

namespace trevano {
namespace {

using testing::FullRecord;
using testing::WithoutNoInputFields;

class ShopStandards : public testing::StandardsEditorFixture {
protected:
    // Shop standards in the given units, opened from a shown selection screen.
    BASESTDS& open(const CabinetRecord& standards) {
        t.writeStandards(standards);
        return openAsItIs();
    }
    BASESTDS& openAsItIs() {
        BoxdeskTestApp::activate(app.selscrn());
        app.selscrn().STANEDIT_Click();
        BoxdeskTestApp::activate(editor());
        return editor();
    }
    QByteArray fileBytes() {
        QFile f(t.programFile("KELOSTDS.DAT"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ShopStandards, OpensOnTheShopStandardsInTheirUnits) {
    BASESTDS& e = open(FullRecord({.units = "F"}));
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::Shop);
    EXPECT_TRUE(app.state.FirstKeyFlag.spent());
    EXPECT_TRUE(e.isVisible());
    EXPECT_FALSE(app.selscrn().isVisible());
    EXPECT_EQ(e.windowTitle(), "CABINET STANDARDS");
    EXPECT_EQ(e.STDS->currentIndex(), 0);
    EXPECT_TRUE(e.saveShown());
    // The first box has the focus: it holds no trailing blank while edited.
    EXPECT_EQ(text("EDITCabinetHght"), " 34 1/2");
    EXPECT_EQ(text("EDITOHCABHEIGHT"), " 30");
    EXPECT_EQ(text("EDITDRSDCLEAR"), " 1 1/16 ");
    EXPECT_EQ(text("EDITDOOREDGE"), " 1/16 ");
    EXPECT_EQ(text("EDITCOMPANYNAME"), "ACME CABINETS");
    EXPECT_EQ(e.list("DimsType")->currentText(), "Fractional Inches");
    EXPECT_EQ(e.list("BACKCON")->currentText(), "Inset");
    EXPECT_EQ(e.list("OHBACKCON")->currentText(), "Overlay");
    for (int page = 0; page < 4; ++page) EXPECT_TRUE(e.pageEnabled(page));
    // Each input has its caption as its accessible name.
    EXPECT_EQ(e.label("EDITDRFTTOPOVLY")->text(), "Drawer Front Ovly-Top ===: ");
    EXPECT_EQ(e.label("EDITDRFTTOPOVLY")->buddy(), e.input("EDITDRFTTOPOVLY"));
    EXPECT_EQ(e.label("ShelfSpacing")->objectName(), "Label46(1)");
}

TEST_F(ShopStandards, DecimalAndMetricStandardsShowPlainDecimals) {
    BASESTDS& e = open(FullRecord({.units = "M"}));
    EXPECT_EQ(text("EDITCabinetHght"), "34.5");
    EXPECT_EQ(text("EDITENDMATTHCK"), "0.75");
    EXPECT_EQ(e.list("DimsType")->currentText(), "Metrics");
    EXPECT_EQ(TextOf(app.state.StandardsDefaults.Units), "M");
    open(FullRecord({.units = "D"}));
    EXPECT_EQ(text("EDITDOOREDGE"), "0.0625");
    EXPECT_EQ(e.list("DimsType")->currentText(), "Decimal Inches");
}

TEST_F(ShopStandards, AMissingFileOpensOnZerosAndIsNotCreated) {
    BASESTDS& e = openAsItIs();
    EXPECT_EQ(text("EDITCabinetHght"), "0");
    EXPECT_EQ(text("EDITJOB"), "");
    EXPECT_EQ(e.list("DimsType")->currentText(), "Metrics");  // a zero byte is no "D" or "F"
    EXPECT_EQ(TextOf(app.state.StandardsDefaults.Units), "M");
    EXPECT_FALSE(QFile::exists(t.programFile("KELOSTDS.DAT")));
}

// A shop's first standards: the name boxes are empty, and a name typed
// after a click at the end of the box is kept whole, up to the record's 25
// characters (no padding sits before the caret to eat the typing limit).
TEST_F(ShopStandards, ANameTypedIntoANeverWrittenBoxIsSavedWhole) {
    BASESTDS& e = openAsItIs();
    e.STDS->setCurrentIndex(3);
    BoxdeskTestApp::settle();
    QLineEdit* box = e.box("EDITCOMPANYNAME");
    EXPECT_EQ(box->text(), "");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QTest::keyClicks(box, "HILLSIDE CABINET SHOP INC");
    EXPECT_EQ(box->text(), "HILLSIDE CABINET SHOP INC");
    click(e.SAVE);
    EXPECT_EQ(TextOf(ReadRecordFile(t.programFile("KELOSTDS.DAT").toStdString()).record.CompanyName),
              "HILLSIDE CABINET SHOP INC");
}

TEST_F(ShopStandards, AnUnreadableFileLeavesTheEditorClosed) {
    ASSERT_TRUE(QDir(t.folder.path()).mkdir("KELOSTDS.DAT"));
    BoxdeskTestApp::activate(app.selscrn());
    app.selscrn().STANEDIT_Click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "THE CABINET STANDARDS FILE COULD NOT BE READ.");
    EXPECT_EQ(app.existing<BASESTDS>(), nullptr);
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::None);
    EXPECT_TRUE(app.selscrn().isVisible());
}

TEST_F(ShopStandards, EnterChainsOfEachPage) {
    CabinetRecord standards = FullRecord({.units = "F"});
    standards.OHBackConstruction = 2;
    open(standards);
    EXPECT_EQ(enterChain("EDITCabinetHght"),
              QStringList({"EDITCabinetHght", "EDITCabinetDpth", "EDITENDMATTHCK", "EDITFLRTHCK", "EDITBRCMATTHCK",
                           "EDITSPARTTHCK", "EDITTSTHCK", "TopRailWidth", "EDITBASEBRW", "RailWidth",
                           "EDITTOPBRACEWDTH", "TopSupWidth", "EDITFullTop", "EDITDDSPACE", "EDITDOOROVERLAY",
                           "EDITDOORTOPOVLY", "DoorBotOvly", "EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY", "EDITDFSPACE",
                           "EDITKickHght", "EDITKICKDEPTH", "BACKCON", "EDITBACKTHCK", "EDITFLRDADO", "EDITNLERDADO",
                           "EDITENDDADO", "SAVE"}));
    EXPECT_EQ(enterChain("EDITOHCABHEIGHT"),
              QStringList({"EDITOHCABHEIGHT", "EDITOHCABDEPTH", "EDITOHENDMATTHCK", "EDITTOPTHCK", "EDITBOTTHCK",
                           "EDITOHTOPBRCWIDTH", "EDITOHBOTBRCWIDTH", "MicroOpening", "EDITOHDOOROVERLAY",
                           "EDITOHTOPDOOROVLY", "EDITOHBOTDOOROVLY", "EDITOHDDSPACE", "OHSHELFCLEAR", "OHBACKCON",
                           "EDITOHBACKTHCK", "EDITOHENDDADO", "OHNLERDADO", "OHLNAILERDADO", "SAVE"}));
    EXPECT_EQ(enterChain("EDITDrawrOpenHgt"),
              QStringList({"EDITDrawrOpenHgt", "EDITDMT", "DBCONST", "EDITDBOTTHCK", "DrwrDadoDepth", "EDITDRSDCLEAR",
                           "EDITDRHTCLEAR", "EDITRUNNERLENGTH", "EDITDOVETAILLGTH", "SAVE"}));
    EXPECT_EQ(enterChain("BaseShelves"), QStringList({"BaseShelves", "OHShelves", "EDITCLIPCLEAR", "EDITSHELFCLEAR",
                                                      "DimsType", "EDITCOMPANYNAME", "SAVE"}));
    EXPECT_EQ(enterChain("ShelfMax"), QStringList({"ShelfMax", "ShelfSpacing", "EDITDOOREDGE", "EDITDFEDGE",
                                                   "EDITBOXEDGE", "DimsType", "EDITCOMPANYNAME", "SAVE"}));
    EXPECT_EQ(enterChain("EDITJOB"), QStringList({"EDITJOB", "EDITCOMPANYNAME", "SAVE"}));
}

TEST_F(ShopStandards, OverlayBacksEndTheChainsEarly) {
    CabinetRecord standards = FullRecord({.units = "D"});
    standards.BackConstruction = 1;
    standards.DrawerBoxConstruction = 1;
    standards.OHBackConstruction = 1;
    open(standards);
    EXPECT_EQ(enterChain("EDITKICKDEPTH"), QStringList({"EDITKICKDEPTH", "BACKCON", "EDITBACKTHCK", "SAVE"}));
    EXPECT_EQ(enterChain("OHBACKCON"), QStringList({"OHBACKCON", "EDITOHBACKTHCK", "SAVE"}));
    EXPECT_EQ(enterChain("EDITDMT"), QStringList({"EDITDMT", "DBCONST", "EDITDBOTTHCK"}));
    // "Inset" chosen now: Enter goes on into the dado box.
    choose("DBCONST", 1);
    EXPECT_EQ(enterChain("EDITDBOTTHCK"), QStringList({"EDITDBOTTHCK", "DrwrDadoDepth", "EDITDRSDCLEAR",
                                                       "EDITDRHTCLEAR", "EDITRUNNERLENGTH", "EDITDOVETAILLGTH",
                                                       "SAVE"}));
}

TEST_F(ShopStandards, ConstructionListsSwitchTheirBoxesAndLabels) {
    BASESTDS& e = open(FullRecord({.units = "F"}));  // inset base back, overlay overhead back, inset drawer bottom
    const std::vector<std::pair<const char*, std::vector<const char*>>> rules = {
        {"BACKCON", {"EDITFLRDADO", "EDITNLERDADO", "EDITENDDADO"}},
        {"OHBACKCON", {"EDITOHENDDADO", "OHNLERDADO", "OHLNAILERDADO"}},
        {"DBCONST", {"DrwrDadoDepth"}}};
    for (const auto& [list, boxes] : rules)
        for (int choice : {0, 1, 0}) {
            choose(list, choice);
            for (const char* box : boxes) {
                EXPECT_EQ(e.inputEnabled(box), choice == 1) << list << " " << choice << " " << box;
                EXPECT_EQ(e.label(box)->isEnabled(), choice == 1) << box;
            }
        }
    EXPECT_EQ(text("EDITFLRDADO"), " 3/8 ");  // texts stay as they were
}

TEST(ShopStandardsDesign, ANewEditorFollowsItsListsWhenShown) {
    BoxdeskTestApp t;
    BASESTDS& e = t.app.basestds();
    EXPECT_FALSE(e.inputEnabled("EDITFLRDADO"));
    EXPECT_FALSE(e.inputEnabled("OHNLERDADO"));
    EXPECT_TRUE(e.inputEnabled("OHLNAILERDADO"));
    EXPECT_EQ(e.list("OHBACKCON")->currentIndex(), -1);
    EXPECT_EQ(e.box("EDITDRSDCLEAR")->text(), "1.0625");
    e.list("OHBACKCON")->setCurrentIndex(0);
    BoxdeskTestApp::activate(e);
    EXPECT_FALSE(e.inputEnabled("OHLNAILERDADO"));
}

TEST_F(ShopStandards, LeavingABoxRewritesItByTheUnits) {
    BASESTDS& e = open(FullRecord({.units = "F"}));
    type("EDITCabinetHght", "1.5", "EDITCabinetDpth");
    EXPECT_EQ(text("EDITCabinetHght"), " 1 1/2 ");
    type("EDITCabinetDpth", "", "EDITENDMATTHCK");
    EXPECT_EQ(text("EDITCabinetDpth"), " 0");
    // Decimal inches from now on; boxes not visited keep their texts.
    focus("DimsType");
    choose("DimsType", 0);
    EXPECT_EQ(TextOf(app.state.StandardsDefaults.Units), "D");
    EXPECT_EQ(text("EDITFLRTHCK"), " 3/4 ");
    type("EDITFLRTHCK", "1 1/2", "EDITCabinetHght");
    EXPECT_EQ(text("EDITFLRTHCK"), " 1.5");
    // A dimension box selects its trimmed text and one character more.
    e.box("EDITENDMATTHCK")->setText(" 3/4 ");
    focus("EDITENDMATTHCK");
    EXPECT_EQ(e.box("EDITENDMATTHCK")->selectedText(), " 3/4");
    // Name boxes are neither filtered nor trimmed.
    type("EDITJOB", "  Job #7  ", "EDITCOMPANYNAME");
    EXPECT_EQ(text("EDITJOB"), "  Job #7  ");
}

TEST_F(ShopStandards, NameBoxesSelectNothingWhenTabbedInto) {
    open(FullRecord({.units = "D"}));
    for (const char* name : {"EDITJOB", "EDITCOMPANYNAME"}) {
        focus(name);
        EXPECT_FALSE(editor().box(name)->hasSelectedText()) << name;
    }
    // What is typed goes in at the caret; the name is not replaced.
    focus("EDITJOB");
    QTest::keyClicks(editor().box("EDITJOB"), "NEW ");
    EXPECT_EQ(text("EDITJOB"), "NEW SMITH KITCHEN");
}

// A name wider than its box shows its first letter, filled or typed and
// left: the box does not stay scrolled to the name's end.
TEST_F(ShopStandards, ANameWiderThanItsBoxShowsItsFirstLetter) {
    CabinetRecord standards = FullRecord({.units = "D"});
    SetText(standards.CompanyName, "HILLSIDE CABINET SHOP INC");
    BASESTDS& e = open(standards);
    QLineEdit* box = e.box("EDITCOMPANYNAME");
    e.STDS->setCurrentIndex(3);
    BoxdeskTestApp::settle();
    // Once the box is drawn: the caret before the first letter, at the
    // box's left edge (the text not scrolled away from it).
    const auto firstLetterShown = [box] {
        (void)box->grab();
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        return box->cursorPosition() == 0 && std::abs(caret.left()) < box->fontMetrics().averageCharWidth();
    };
    ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    EXPECT_EQ(text("EDITCOMPANYNAME"), "HILLSIDE CABINET SHOP INC");
    EXPECT_TRUE(firstLetterShown());
    // Typed with the caret at its end, then left by Tab, by Enter (to SAVE)
    // and by a click on another box.
    type("EDITCOMPANYNAME", "HILLSIDE CABINET SHOP INC", "EDITJOB");
    EXPECT_TRUE(firstLetterShown());
    focus("EDITCOMPANYNAME");
    box->end(false);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(focusName(), "SAVE");
    EXPECT_TRUE(firstLetterShown());
    focus("EDITCOMPANYNAME");
    box->end(false);
    QTest::mouseClick(e.box("EDITJOB"), Qt::LeftButton);
    EXPECT_TRUE(firstLetterShown());
    EXPECT_EQ(text("EDITCOMPANYNAME"), "HILLSIDE CABINET SHOP INC");
}

// The box's own menu taking the focus for a moment is no leaving: the caret
// stays where the user left it, so the menu's Paste goes in there.
TEST_F(ShopStandards, ANameBoxKeepsItsCaretWhileItsMenuIsOpen) {
    open(FullRecord({.units = "D"}));
    QLineEdit* box = editor().box("EDITJOB");
    focus("EDITJOB");
    box->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral(" NO 2"));
    testsupport::RightClickForTheMenu(box);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(box->cursorPosition(), 13);
    QAction* paste = testsupport::MenuAction(menu, QStringLiteral("Paste"));
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    testsupport::CloseTheMenu(box, menu);
    BoxdeskTestApp::settle();
    EXPECT_EQ(text("EDITJOB"), "SMITH KITCHEN NO 2");
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(ShopStandards, TypingIsLimitedButAFillIsNeverCut) {
    BASESTDS& e = open(FullRecord({.units = "D"}));
    type("EDITKickHght", "1234567890123456", "EDITKICKDEPTH");
    EXPECT_EQ(text("EDITKickHght"), "123456789012");
    type("EDITJOB", QString(45, 'J'), "EDITCOMPANYNAME");
    EXPECT_EQ(text("EDITJOB").size(), 40);
    CabinetRecord wide = FullRecord({.units = "D"});
    wide.KickDepth = -1.234567e-05f;
    e.fill(wide);
    EXPECT_EQ(text("EDITKICKDEPTH"), "-1.234567E-05");
}

TEST_F(ShopStandards, SaveWritesTheRecordAndConfirms) {
    const CabinetRecord read = FullRecord({.units = "F"});
    open(read);
    click(editor().SAVE);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "CABINET STANDARDS HAVE BEEN SAVED.");
    EXPECT_EQ(messages()[0].title, "");
    // Without an edit the file holds what was read, the fields without an
    // input zeroed.
    const RecordBytes want = EncodeCabinetRecord(WithoutNoInputFields(read));
    EXPECT_EQ(fileBytes(), QByteArray(reinterpret_cast<const char*>(want.data()), int(want.size())));
    // An edit, still in the box when SAVE is clicked, is saved too.
    focus("EDITOHCABDEPTH");
    editor().box("EDITOHCABDEPTH")->selectAll();
    QTest::keyClicks(editor().box("EDITOHCABDEPTH"), "13 1/4");
    click(editor().SAVE);
    EXPECT_EQ(ReadRecordFile(t.programFile("KELOSTDS.DAT").toStdString()).record.OHCabinetDepth, 13.25f);
    EXPECT_EQ(editor().STDS->currentIndex(), 1);  // the editor stays as it was
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(EncodeCabinetRecord(app.state.StandardsDefaults), EncodeCabinetRecord(read));
}

TEST_F(ShopStandards, SaveRefusesAnUnreadableBox) {
    open(FullRecord({.units = "D"}));
    const QByteArray before = fileBytes();
    type("EDITDMT", "-", "EDITDrawrOpenHgt");
    editor().STDS->setCurrentIndex(0);
    click(editor().SAVE);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "INVALID VALUE FOR DRAWER MATERIAL THICKNESS.");
    EXPECT_EQ(messages()[0].title, "DATA ERROR");
    EXPECT_EQ(editor().STDS->currentIndex(), 2);
    EXPECT_EQ(focusName(), "EDITDMT");
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(ShopStandards, AFailedWriteIsNoSuccess) {
    open(FullRecord({.units = "D"}));
    ASSERT_TRUE(QFile::remove(t.programFile("KELOSTDS.DAT")));
    ASSERT_TRUE(QDir(t.folder.path()).mkdir("KELOSTDS.DAT"));
    click(editor().SAVE);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "THE FILE COULD NOT BE SAVED.");
}

TEST_F(ShopStandards, ReturnGoesBackToTheSelectionScreen) {
    const CabinetRecord cabinet = testing::ExampleBaseCabinet();
    app.state.CurrentCabinet = cabinet;
    open(FullRecord({.units = "D"}));
    type("EDITCabinetHght", "40", "EDITCabinetDpth");
    click(editor().RETURN);
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::None);
    EXPECT_FALSE(editor().isVisible());
    EXPECT_TRUE(app.selscrn().isVisible());
    EXPECT_EQ(EncodeCabinetRecord(app.state.CurrentCabinet), EncodeCabinetRecord(cabinet));
    EXPECT_TRUE(messages().empty());
}

TEST_F(ShopStandards, ClosingTheWindowGoesBackToTheSelectionScreen) {
    open(FullRecord({.units = "D"}));
    editor().close();
    BoxdeskTestApp::settle();
    EXPECT_EQ(app.existing<BASESTDS>(), nullptr);
    EXPECT_TRUE(app.selscrn().isVisible());
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::Shop);
}

TEST_F(ShopStandards, CalculatorButtonStartsReckonpad) {
    open(FullRecord({.units = "D"}));
    click(editor().SSCommand1);
    EXPECT_EQ(t.doubles.launcher.started, QStringList{"RECKONPAD.EXE"});
    click(editor().SSCommand2);  // Help does nothing
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace trevano
