#include "app/hauptfenster.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvenda"));
    orv::Hauptfenster fenster;
    fenster.show();
    return app.exec();
}
