#pragma once
// The page canvas (picVorschau): keeps a picture of the page and paints it. vorschau()
// redraws the picture synchronously through the render path, so the side effects of the
// render steps have happened when it returns.

#include "document/editor.h"
#include "render/zeichenflaeche.h"

#include <QImage>
#include <QSize>
#include <QWidget>

namespace orv {

class SeitenAnsicht : public QWidget {
    Q_OBJECT
public:
    explicit SeitenAnsicht(Editor &editor, QWidget *parent = nullptr);

    // Size of the canvas before the page fit narrows one side, in screen pixels.
    void setFlaeche(QSize flaechePx);
    QSize flaeche() const { return m_flaeche; }
    // The canvas for 100 %: nine tenths of the screen, times the zoom factor.
    static QSize StandardFlaeche(double zoom = 1.0);

    // Fits the page, clears it and draws every layer; the widget takes the fitted size.
    void vorschau();
    // Clears the page to white.
    void leeren();

    const QImage &bild() const { return m_bild; }
    QSize sizeHint() const override { return m_bild.size(); }

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    Editor &m_editor;
    Zeichenzustand m_zustand; // the drawing state this canvas keeps between redraws
    QImage m_bild;
    QSize m_flaeche;
};

} // namespace orv
