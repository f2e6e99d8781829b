/*
 * The about window shows the maker's identity, a version line set from outside, two pictures and
 * two link labels. The constructor builds the generated form, fixes the window's size and
 * position, and registers pictures that are drawn on the first show. It styles the mail and web
 * labels as links and routes their left-button releases through eventFilter to the desktop's
 * handlers. FormCreate fills the identity texts and picks which picture labels are visible, and
 * screen-reader names follow the language passed in.
 */
#include "about/info.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "texts/maker_identity.h"
#include "widgets/accessible_names.h"
#include "widgets/picture_on_show.h"
#include "widgets/pictures.h"
#include "widgets/window_fonts.h"
#include "ui_info.h"

namespace ro400 {

TInfo::TInfo(bool english, QWidget* parent) : QWidget(parent), ui(new Ui::TInfo)
{
    ui->setupUi(this);
    setFont(windowFont(11));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size and position are fixed, so the form's layout is not resized.
    setFixedSize(731, 221);
    move(143, 177);
    // Drawn when the window is first shown, which most runs never do.
    setPictureWhenShown(ui->Image1, [] { return drawBanner(505, 225); });
    // vexa_logo1 and vexa_logo2 get pictures as well, but FormCreate hides them, so they are drawn
    // only if they are shown.
    setPictureWhenShown(ui->vexa_logo1, [] { return drawBanner(505, 225); });
    setPictureWhenShown(ui->Image2, [] { return drawMakerLogo(193, 33); });
    setPictureWhenShown(ui->vexa_logo2, [] { return drawMakerLogo(169, 41); });

    // Each link gets an underline, the palette's link colour as its text colour and a hand cursor.
    // The window filters the labels' events because these labels send no click signals of their
    // own here.
    for (QLabel* link : {ui->StaticText7, ui->StaticText8}) {
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    connect(ui->Button1, &QPushButton::clicked, this, &TInfo::Button1Click);
    FormCreate();
    // Runs last, after the form and its texts are in place.
    nameForScreenReaders(english);
}

TInfo::~TInfo() { delete ui; }

void TInfo::FormCreate()
{
    ui->Image1->show();
    ui->Image2->show();
    ui->vexa_logo1->hide();
    ui->vexa_logo2->hide();
    ui->StaticText2->setText(QString::fromUtf8(maker::kCompany));
    ui->StaticText3->setText(QString::fromUtf8(maker::kStreet));
    ui->StaticText4->setText(QString::fromUtf8(maker::kTown));
    ui->StaticText5->setText(QString::fromUtf8(maker::kPhone));
    ui->StaticText6->setText(QString::fromUtf8(maker::kFax));
    ui->StaticText7->setText(QString::fromUtf8(maker::kMail));
    ui->StaticText8->setText(QString::fromUtf8(maker::kWeb));
}

void TInfo::setVersionLine(const QString& text) { ui->StaticText1->setText(text); }

void TInfo::nameForScreenReaders(bool english)
{
    applyAccessibleTexts(this, controls::Window::Info, english);
}

// The links open exactly the address shown, with the desktop's handler;
// a missing handler is not reported.
void TInfo::StaticText7Click()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + ui->StaticText7->text()));
}

void TInfo::StaticText8Click()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("http://") + ui->StaticText8->text()));
}

void TInfo::Button1Click() { close(); }

bool TInfo::eventFilter(QObject* watched, QEvent* event)
{
    // Only the release of the left button counts as a click, and every other event passes straight
    // on.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == ui->StaticText7)
            StaticText7Click();
        else if (watched == ui->StaticText8)
            StaticText8Click();
    }
    // Every event is handed on to the base implementation, including the clicks handled above.
    return QWidget::eventFilter(watched, event);
}

}  // namespace ro400
