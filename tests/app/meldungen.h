#pragma once
// Closes the message boxes a window opens while this lives (the program start's messages
// come from a timer, with no test code running), keeping the last text.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace orvtest {

class MeldungenSchliessen {
public:
    MeldungenSchliessen()
    {
        QObject::connect(&m_zeitgeber, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                box->done(0);
            }
        });
        m_zeitgeber.start(20);
    }
    QString text;

private:
    QTimer m_zeitgeber;
};

} // namespace orvtest
