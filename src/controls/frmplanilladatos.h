#pragma once
// frmPlanillaDatos: a plain window captioned "Planilla de Datos" that shows the rows of one query,
// paged, with alternating row colours, in the data grid KdDbGridUDB1 over the main database's
// connection string. The caller sets sql (with the values of its markers) and PrimaryKey, then
// shows the window.

#include "platform/valor.h"

#include <QList>
#include <QWidget>

class KdDbGridUDB;

class frmPlanillaDatos : public QWidget {
    Q_OBJECT
public:
    explicit frmPlanillaDatos(QWidget *padre = nullptr);

    QString sql;
    QList<Valor> valores;
    QString PrimaryKey;

    KdDbGridUDB *KdDbGridUDB1 = nullptr;

    // Hands the settings to the grid and loads it; runs by itself the first time the window shows.
    void Form_Load();
    // The grid takes the window's size less 100 twips each way; runs on every resize.
    void Form_Resize();

    // The window's outer size in twips.
    float Width() const;
    float Height() const;
    void setWidth(float twips);
    void setHeight(float twips);

protected:
    void showEvent(QShowEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    bool m_cargada = false;
    bool m_centrada = false;
    float m_anchoTwips = -1;
    float m_altoTwips = -1;
};
