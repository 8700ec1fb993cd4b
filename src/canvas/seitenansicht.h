#pragma once
// The page canvas (picVorschau): keeps a picture of the page and paints it, with the
// feedback shapes and lines of the mouse handling over it. vorschau() redraws the
// picture synchronously through the render path, so the side effects of the render
// steps have happened when it returns; the host calls it once per user action. Mouse events go to the canvas controller
// (leinwand()) in page centimetres.

#include "document/editor.h"
#include "render/zeichenflaeche.h"

#include <QImage>
#include <QSize>
#include <QWidget>

namespace orv {

class Leinwand;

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
    // Fits the page without drawing it: the page scale and the widget's size are those
    // the next vorschau() gives; a canvas that changes its size shows a white page until
    // then.
    void einpassen();
    // Clears the page to white.
    void leeren();

    const QImage &bild() const { return m_bild; }
    QSize sizeHint() const override { return m_bild.size(); }

    // The mouse handling of this canvas (palette, menus and dialogs call into it).
    Leinwand &leinwand() const { return *m_leinwand; }
    // Page centimetres of a widget position, and back.
    QPointF zuCm(QPointF px) const;
    QPointF zuPixel(QPointF cm) const;
    // The page picture with the feedback shapes painted over it, as the user sees it.
    QImage bildMitRueckmeldung() const;

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void mousePressEvent(QMouseEvent *ereignis) override;
    void mouseMoveEvent(QMouseEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent *ereignis) override;

private:
    Editor &m_editor;
    Leinwand *m_leinwand;
    Zeichenzustand m_zustand; // the drawing state this canvas keeps between redraws
    QImage m_bild;
    QSize m_flaeche;
    int m_zeiger = -1;

    void rueckmeldungZeichnen(QPainter &p) const;
    // The widget takes the size of the page picture.
    void groesseUebernehmen();
    void zeigerSetzen();
};

} // namespace orv
