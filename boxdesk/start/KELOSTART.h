#pragma once
// KELOSTART: the start-up splash. 2500 ms after it is loaded
// its timer makes the program folder current, shows the selection screen and
// unloads the splash.

#include <QLabel>
#include <QTimer>
#include <functional>

#include "platform/Form.h"

namespace trevano {

class BoxdeskApp;

class KELOSTART : public Form {
    Q_OBJECT
public:
    explicit KELOSTART(BoxdeskApp& app);

    QWidget* Picture1 = nullptr;  // the artwork
    QWidget* Shape1 = nullptr;    // the light grey rounded rectangle behind "Kelo"
    QLabel* Label1 = nullptr;     // "Kelo"
    QLabel* Label2 = nullptr;     // "Version 2.0"
    QLabel* Label3 = nullptr;     // the note on README.TXT
    QTimer* Timer1 = nullptr;

    void Timer1_Timer();

private:
    BoxdeskApp& app_;
};

// The "Kelo" badge of the splash and the exit dialog: a light grey rounded
// rectangle with "Kelo" on it, and "Version 2.0" under it, placed in twips.
struct KeloBadge {
    QWidget* shape;
    QLabel* kelo;
    QLabel* version;
};
KeloBadge MakeKeloBadge(Form& form, QWidget* container, double left, double top, double width);

// The load of the splash and the exit dialog: rescaled and centred, then
// their 2500 ms timer Timer1 started, which runs the handler once.
QTimer* StartAfterLoad(Form& form, std::function<void()> timeout);

}  // namespace trevano
