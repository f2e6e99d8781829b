#include "main/lcd.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "about/info.h"
#include "instructions/anleitung.h"
#include "model/track_bar_range.h"
#include "model/typing_limits.h"
#include "widgets/built_pictures.h"
#include "widgets/clickable_label.h"
#include "widgets/picture_on_show.h"
#include "widgets/pictures.h"
#include "widgets/port_combo_box.h"
#include "widgets/prog_check_box.h"
#include "widgets/track_bar.h"
#include "widgets/typing_limit.h"
#include "widgets/window_fonts.h"
#include "widgets/window_placement.h"
#include "ui_lcd.h"

namespace ro400 {

namespace {

// The user's decimal separator for the power-good texts; a comma where the
// locale's separator is not a single plain character.
char localeDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 0x80 ? char(point[0].unicode()) : ',';
}

// Takes the controls placed outside the client area out of the focus chain:
// Tab must not reach what the user cannot see (Space on Button2 or Button3
// would send a raw test message). Their handlers stay callable.
void keepKeyboardOffHiddenControls(QWidget* client)
{
    for (QWidget* w : client->findChildren<QWidget*>()) {
        const QRect placed(w->mapTo(client, QPoint(0, 0)), w->size());
        if (!client->rect().intersects(placed))
            w->setFocusPolicy(Qt::NoFocus);
    }
}

}  // namespace

Tlcd::Tlcd(QWidget* parent) : Tlcd(std::nullopt, parent) {}

Tlcd::Tlcd(const std::optional<sim::SupplyModel>& demoSupply, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::Tlcd),
      // The demo has no real ports: the other COM numbers have no device.
      loop_(clock_, {demoSupply ? nullptr : &terminal_, demoSupply ? nullptr : &machinePorts_,
                     localeDecimalSeparator(), false}),
      exchanges_(
          clock_, loop_.line(), [this] { return loop_.wakeAt(); },
          [this] {
              loop_.pump();
              showModel();
              inputHold_.release();
          })
{
    // The demo's supply on its port; its bytes take their time as on a
    // 9600-baud line.
    if (demoSupply)
        loop_.line().placeSimulated(
            kDemoComNumber, std::make_unique<sim::InProcessTransport>(
                                sim::SimulatedSupply(*demoSupply), clock_, sim::FaultPlan{}, true));
    // The controls' face before they exist, so each is born with it: changing
    // the font of a hundred existing controls costs start-up time per control.
    const QFont bold = windowFont(13, true);
    setFont(bold);
    ui->setupUi(this);
    reportError = [this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); };

    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    move(3, 0);

    // Fonts: the window's default is small and plain; captions, fields and
    // buttons are bold; the warning marks are large red exclamation marks.
    // The client area keeps the bold face when the window's changes.
    ui->centralwidget->setFont(bold);
    setFont(windowFont(11));
    ui->hinweis->setFont(windowFont(11));
    ui->sw->setFont(windowFont(13));
    QFont mark = bold;
    mark.setPixelSize(16);
    for (QLabel* w : {ui->bst_warnung, ui->pgood_warnung, ui->fus0_warnung, ui->fus_warnung,
                      ui->umin_warnung, ui->umax_warnung}) {
        w->setFont(mark);
    }

    // The client area is fixed; controls placed below it are never seen.
    ui->centralwidget->setFixedSize(1007, 671);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepKeyboardOffHiddenControls(ui->centralwidget);

    ui->Image1->setPixmap(builtPicture(banner(1007, 129), [] { return drawBanner(1007, 129); }));
    setPictureWhenShown(ui->vexa_logo, [] { return drawBanner(1006, 137); });
    ui->deutsch->setPixmap(drawGermanFlag(32));
    ui->englisch->setPixmap(drawEnglishFlag(32));
    ui->deutsch->setAlignment(Qt::AlignCenter);
    ui->englisch->setAlignment(Qt::AlignCenter);

    for (const TypingLimit& limit : kTypingLimits) {
        const QString name = QString::fromLatin1(limit.field.data(), qsizetype(limit.field.size()));
        limitTyping(name == QLatin1String("comport") ? ui->comport->lineEdit()
                                                     : findChild<QLineEdit*>(name),
                    limit.length);
    }

    ui->TrackBar1->setRange(kTrackBarRange.minimum, kTrackBarRange.maximum);
    ui->TrackBar1->setPageStep(kTrackBarRange.pageStep);
    ui->TrackBar1->setSingleStep(kTrackBarRange.singleStep);
    ui->TrackBar1->setTickInterval(kTrackBarRange.pageStep);
    // Button1 has the focus first. From there Tab runs round the window in
    // the order of lcd.ui's tab stops: the buttons, the signal matrix row by
    // row, then the port, the flags and the fields top to bottom, back to
    // Button1 (port, flags, fields, buttons, matrix, read from the top).
    ui->Button1->setFocus();

    // The desktop's usual keys for the file commands and Exit, F1 for the
    // instructions; the captions stay as designed.
    ui->oeffne_datei->setShortcut(QKeySequence::Open);
    ui->speicher_datei->setShortcut(QKeySequence::Save);
    // Some platforms define no quit key (the offscreen one among them); the
    // X11 desktops' Ctrl+Q stands in there.
    const QKeySequence quit(QKeySequence::Quit);
    ui->Beenden1->setShortcut(quit.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quit);
    ui->Bedienung1->setShortcut(QKeySequence(Qt::Key_F1));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setSingleShot(true);
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setSingleShot(true);

    for (QObject* control : findChildren<QObject*>())
        controls_.insert(control->objectName(), control);
    model().language().observe([this] { languageSwitched_ = true; });
    wireControls();
    loop_.handle("FormCreate");
    // Every control the model holds, drawn once as the model has it; then
    // the timers as the loop orders them.
    loop_.takeChanges();
    for (const std::string& name : model().controlNames())
        showControl(name);
    showModel();
}

Tlcd::~Tlcd() { delete ui; }

void Tlcd::setSecondaryWindows(TInfo* info, Tanleitung* instructions)
{
    Info = info;
    anleitung = instructions;
}

void Tlcd::Info1Click()
{
    if (!Info && makeSecondaryWindows)
        makeSecondaryWindows();
    if (!Info)
        return;
    Info->show();
    Info->raise();
    Info->setVersionLine(QString::fromStdString(MainModel::versionLine()));
    Info->nameForScreenReaders(model().english());
}

void Tlcd::Bedienung1Click()
{
    if (!anleitung && makeSecondaryWindows)
        makeSecondaryWindows();
    if (!anleitung)
        return;
    // Where it was placed (left 3, top 28 as designed, or where the user
    // left it), pulled inside the screen where the screen is smaller.
    if (!anleitung->isVisible()) {
        const QRect available = screen()->availableGeometry();
        anleitung->move(keptInside(anleitung->frameGeometry(), available));
    }
    anleitung->show();
    anleitung->raise();
}

void Tlcd::Beenden1Click() { close(); }

void Tlcd::closeEvent(QCloseEvent* event)
{
    loop_.abandon();
    exchanges_.stop();
    Timer1->stop();
    QMainWindow::closeEvent(event);
}

QCheckBox* Tlcd::signalBox(int index) const
{
    const std::string_view name = kSignalBoxes.at(index).name;
    return findChild<QCheckBox*>(QString::fromLatin1(name.data(), name.size()));
}

void Tlcd::setFieldText(QLineEdit* field, const QString& text) { field->setText(text); }

}  // namespace ro400
