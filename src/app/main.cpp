#include "app/hauptfenster.h"
#include "app/projektbefehle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvenda"));
    orv::Hauptfenster fenster;
    // The whole command line is one file name.
    QStringList argumente = QCoreApplication::arguments();
    argumente.removeFirst();
    fenster.setStartDatei(orv::KommandozeileAufbereiten(argumente.join(u' ')));
    fenster.show();
    return app.exec();
}
