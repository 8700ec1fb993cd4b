#include "app/einzelinstanz.h"
#include "app/hauptfenster.h"
#include "app/programmstart.h"
#include "app/projektbefehle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    orv::ProgrammstartVorbereiten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvenda"));

    // A second start brings the running window to the front and ends; the file named on
    // its command line is not opened.
    orv::EinzelInstanz instanz;
    if (!instanz.ersteInstanz())
        return 0;

    // The whole command line is one file name.
    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();
    orv::Hauptfenster fenster(QString(), orv::KommandozeileAufbereiten(argumente.join(u' ')));
    QObject::connect(&instanz, &orv::EinzelInstanz::nachVorneGewuenscht, &fenster, [&fenster] {
        if (fenster.isMinimized())
            fenster.showNormal();
        fenster.show();
        fenster.raise();
        fenster.activateWindow();
    });
    fenster.show();
    return app.exec();
}
