#pragma once
// BASEELVN: the elevation window. An input screen's View Elevation draws the
// current cabinet into its picture BELEVATN and hands it its place; PRINT
// ELEVATION prints the cabinet on one page; RETURN or the window box goes
// back to the cabinet's input screen.

#include "ElevationPicture.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QLabel>

namespace trevano {

class BoxdeskApp;
class InputScreen;

class BASEELVN : public Form {
    Q_OBJECT
public:
    explicit BASEELVN(BoxdeskApp& app);

    // Clears the picture, shows the cabinet's job name and id and today's
    // date, draws CurrentCabinet as the input screen's kind of cabinet and
    // takes the input screen's place.
    void showElevation(InputScreen& from);

    QWidget* Picture5 = nullptr;
    QLabel* JOBNAME = nullptr;
    QLabel* CABINETID = nullptr;
    QLabel* DATE = nullptr;
    ElevationPicture* BELEVATN = nullptr;
    CommandButton* PRINTELV = nullptr;
    CommandButton* RETURN = nullptr;

    void PRINTELV_Click();
    void RETURN_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void keepButtonsInView();

    BoxdeskApp& app_;
};

}  // namespace trevano
