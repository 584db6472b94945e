#pragma once
// The sales form's two code search boxes joined to ResultadosBusqueda: a code chosen in
// BusquedaCodigo1 goes back into the header field that opened it, one chosen in BusquedaCodigo2
// into the editor of the tab shown; a box that loses the focus (the focus leaving it and its
// parts) is hidden.
//
//   ResultadosBusquedaVista r(*this, estado, area, BusquedaCodigo1, BusquedaCodigo2); // *this: the host
//   r.resultados.CierraBusquedaCodigo();

#include "sales/arranque/resultados_busqueda.h"

#include <QObject>

class BusquedaCodigo;
class QWidget;

// The control BusquedaCodigo as the results read it.
class CajaBusquedaControl : public Ventas::CajaBusqueda {
public:
    explicit CajaBusquedaControl(BusquedaCodigo *control) : m_control(control) {}
    bool Visible() const override;
    void setVisible(bool visible) override;
    QString Codigo() const override;
    bool CerradaSinElegir() const override;

private:
    BusquedaCodigo *m_control;
};

class ResultadosBusquedaVista : public QObject {
public:
    ResultadosBusquedaVista(Ventas::AnfitrionResultados &anfitrion, Ventas::EstadoVentas &estado,
                            AreaLineas &area, BusquedaCodigo *BusquedaCodigo1,
                            BusquedaCodigo *BusquedaCodigo2);

    CajaBusquedaControl caja1;
    CajaBusquedaControl caja2;
    Ventas::ResultadosBusqueda resultados;

private:
    void focoCambiado(QWidget *antes, QWidget *ahora);

    BusquedaCodigo *m_b1;
    BusquedaCodigo *m_b2;
};
