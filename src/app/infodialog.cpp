#include "infodialog.h"

#include "fenstermass.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace orv {

using namespace fenster;

namespace {
// This is the base that the product page and both help pages are built on.
const QString kSeite = QStringLiteral("https://www.orvenda.example/");
} // namespace

QString InfoDialog::ProduktSeite()
{
    return kSeite + QStringLiteral("index.htm");
}

QString InfoDialog::SupportAdresse()
{
    return QStringLiteral("support@orvenda.example");
}

QString InfoDialog::HilfeAdresse(bool deutsch)
{
    // Only the language folder differs between the two help pages.
    return kSeite + (deutsch ? QStringLiteral("hilfe/de/index.htm") : QStringLiteral("hilfe/en/index.htm"));
}

QPixmap InfoDialog::Logo()
{
    // The pixmap is painted at run time. Its size of 328×109 matches the size Image2 is given in
    // the constructor.
    QPixmap pm(328, 109);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A small family: two partners, their line and two children.
    const QColor tinte(40, 70, 130);
    p.setPen(QPen(tinte, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 14, 26, 26));
    p.drawEllipse(QRectF(74, 14, 26, 26));
    p.drawLine(QPointF(27, 40), QPointF(27, 56));
    p.drawLine(QPointF(87, 40), QPointF(87, 56));
    p.drawLine(QPointF(27, 56), QPointF(87, 56));
    p.drawLine(QPointF(57, 56), QPointF(57, 66));
    p.drawLine(QPointF(37, 66), QPointF(77, 66));
    p.drawLine(QPointF(37, 66), QPointF(37, 74));
    p.drawLine(QPointF(77, 66), QPointF(77, 74));
    p.drawRect(QRectF(27, 74, 20, 20));
    p.drawEllipse(QRectF(67, 74, 20, 20));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(tinte);
    p.drawText(QRectF(120, 20, 208, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orvenda"));
    return pm;
}

InfoDialog::InfoDialog(const Editor &e, const QString &version, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmInfo"));
    setFixedSize(tw(5865), tw(7005));
    setFont(schrift(QStringLiteral("Segoe UI"), 9));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Mouse tracking lets mouseMoveEvent and the filter receive moves even when no button is held
    // down.
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Über dieses Programm ..."));

    Image2 = new QLabel(this);
    Image2->setPixmap(Logo());
    Image2->setGeometry(tw(240), tw(120), 328, 109);
    Image2->setMouseTracking(true);
    // Filtering the logo as well means that moving over it turns both links black.
    Image2->installEventFilter(this);
    auto link = [this](const QString &text, const QRect &r) {
        auto *l = new QLabel(text, this);
        l->setFont(schrift(QStringLiteral("Arial"), 9, true));
        l->setGeometry(r);
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        return l;
    };
    lblURL = link(QStringLiteral("www.orvenda.example"), twRect(1080, 1800, 2415, 255));
    lblMail = link(SupportAdresse(), twRect(1080, 2040, 2775, 255));
    Label4 = new QLabel(QStringLiteral("Computerprogramm zur grafischen Darstellung von "
                                       "Familienkonstellationen"), this);
    Label4->setWordWrap(true);
    Label4->setFont(schrift(QStringLiteral("Arial"), 9));
    Label4->setGeometry(twRect(1080, 2520, 3975, 495));
    Label1 = new QLabel(QStringLiteral("Version  ") + version, this);
    Label1->setFont(schrift(QStringLiteral("Arial"), 9));
    Label1->setGeometry(twRect(1080, 3120, 3615, 255));
    Label3 = new QLabel(QStringLiteral("© Orvenda"), this);
    Label3->setFont(schrift(QStringLiteral("Arial"), 9));
    Label3->setGeometry(twRect(1080, 3360, 4095, 255));
    Command1 = new QPushButton(QStringLiteral("Schließen"), this);
    Command1->setFont(schrift(QStringLiteral("Arial"), 8.25));
    Command1->setGeometry(twRect(960, 6480, 3975, 375));
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    // Only the exact value "en" switches to English; any other value keeps the German texts.
    if (e.ProgLanguage == QLatin1String("en")) {
        setWindowTitle(QStringLiteral("About Orvenda"));
        Label4->setText(QStringLiteral("Computer program for graphic representation of family constellations"));
        Command1->setText(QStringLiteral("Close"));
    }
    // Both links start black.
    linkFarben(nullptr);
}

// A null argument makes both links black; otherwise only the given label turns blue.
void InfoDialog::linkFarben(QLabel *hervorgehoben)
{
    for (QLabel *l : {lblURL, lblMail}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, l == hervorgehoben ? QColor(0, 0, 255) : QColor(0, 0, 0));
        l->setPalette(pal);
    }
}

bool InfoDialog::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::MouseMove || ereignis->type() == QEvent::Enter) {
        if (objekt == lblURL)
            linkFarben(lblURL);
        else if (objekt == lblMail)
            linkFarben(lblMail);
        else if (objekt == Image2)
            linkFarben(nullptr);
        // The move ends here: the box beneath would take it for its free area.
        if (ereignis->type() == QEvent::MouseMove)
            return true;
    } else if (ereignis->type() == QEvent::MouseButtonRelease && adresseOeffnen) {
        if (objekt == lblURL)
            adresseOeffnen(ProduktSeite());
        else if (objekt == lblMail)
            adresseOeffnen(QStringLiteral("mailto:") + SupportAdresse());
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void InfoDialog::mouseMoveEvent(QMouseEvent *ereignis)
{
    // The free area of the box: both links black again.
    linkFarben(nullptr);
    // Moves over the free area turn both links black before the base class handles the move.
    QDialog::mouseMoveEvent(ereignis);
}

} // namespace orv
