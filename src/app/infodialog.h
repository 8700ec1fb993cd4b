#pragma once
// The about box (frmInfo): logo, version, the product page and the support address as
// links. Addresses are fixed texts of the program; they are opened by the desktop,
// never through a command line.

#include "document/editor.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace orv {

class InfoDialog : public QDialog {
    Q_OBJECT
public:
    InfoDialog(const Editor &e, const QString &version, QWidget *parent = nullptr);

    static QString ProduktSeite();
    static QString SupportAdresse();
    // The online help page in German or in English.
    static QString HilfeAdresse(bool deutsch);

    // Opens an address; the main window hands over its own.
    std::function<void(const QString &)> adresseOeffnen;

    QLabel *Image2 = nullptr;
    QLabel *lblURL = nullptr;
    QLabel *lblMail = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command1 = nullptr;

    // Link colours: the link under the mouse blue, the other black.
    void linkFarben(QLabel *hervorgehoben);
    // The product logo.
    static QPixmap Logo();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
};

} // namespace orv
