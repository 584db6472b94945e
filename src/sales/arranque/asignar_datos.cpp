// A stored sales document loaded into the sales form from its header row.
#include "sales/arranque/asignar_datos.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"

namespace Ventas {

namespace {

using AyudasVentas::textoValorColumna;

void setCampo(std::vector<CampoEncabezado> &txtfields, const QString &dataField, const QString &texto)
{
    const int i = ToziJix2::IndiceCampo(dataField, txtfields);
    if (i < 0)
        throw ErrorVB(340, QStringLiteral("El elemento ") + dataField +
                               QStringLiteral(" de la matriz de controles no existe"));
    txtfields[std::size_t(i)].Text = texto;
}

} // namespace

void AsignarDatos(ADODB::Recordset &mLrcsFormulario, std::vector<CampoEncabezado> &txtfields,
                  QString &mSaldoCuenta, GrillaFlex &MSFlexGrid1, GrillaFlex &MSFlexGrid2,
                  GrillaFlex &MSFlexGrid3, const ServiciosAsignarDatos &s)
{
    ModGlobal::TrampaErrores t(QStringLiteral("Asignar Datos"),
                               [](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   return int(gDB_Dll().TratamientoErrores(e, std::nullopt, rutina));
                               });
    t.paso([&] { mSaldoCuenta = QStringLiteral("No Obtenido"); });
    t.paso([&] {
        if (s.InicializaGrids)
            s.InicializaGrids();
    });
    t.paso([&] {
        if (s.RestauraAnchosGrilla)
            s.RestauraAnchosGrilla();
    });
    bool sinFila = true;
    t.paso([&] {
        sinFila =
            mLrcsFormulario.State() != ADODB::adStateOpen || mLrcsFormulario.Bof() || mLrcsFormulario.Eof();
    });
    if (sinFila || t.abandonada())
        return;

    QString tc, identificador, complemento;
    t.paso([&] {
        tc = textoValorColumna(mLrcsFormulario, QStringLiteral("TC")).trimmed();
        identificador = textoValorColumna(mLrcsFormulario, QStringLiteral("IdComprobante")).trimmed();
        complemento = textoValorColumna(mLrcsFormulario, QStringLiteral("IdComplemento"));
        // ComprobanteOrigen is read for the row's sake only: the header has no origin boxes.
        (void)textoValorColumna(mLrcsFormulario, QStringLiteral("ComprobanteOrigen"));
    });
    t.paso([&] {
        setCampo(txtfields, QStringLiteral("FECHA"),
                 textoValorColumna(mLrcsFormulario, QStringLiteral("fecha")));
    });
    t.paso([&] {
        for (CampoEncabezado &campo : txtfields) {
            if (campo.DataField.isEmpty() || mLrcsFormulario.indiceCampo(campo.DataField) < 0)
                continue;
            campo.Text = textoValorColumna(mLrcsFormulario, campo.DataField);
        }
    });
    t.paso([&] {
        setCampo(txtfields, QStringLiteral("NOMBRE"),
                 textoValorColumna(mLrcsFormulario, QStringLiteral("nombre")).trimmed());
    });
    t.paso([&] {
        setCampo(txtfields, QStringLiteral("SUCURSAL"), identificador.mid(0, 4));
        setCampo(txtfields, QStringLiteral("NUMERO"), identificador.mid(4, 8));
        setCampo(txtfields, QStringLiteral("LETRA"), identificador.mid(12, 1));
    });
    t.paso([&] {
        ClsCmnCptes::ArgumentosCarga a;
        a.TC = tc;
        a.SucNroLetra = identificador;
        a.IdComplemento = complemento;
        a.MSFlexGrid1 = &MSFlexGrid1;
        a.MSFlexGrid2 = &MSFlexGrid2;
        a.MSFlexGrid3 = &MSFlexGrid3;
        a.Inicializar = false;
        a.CpteDestino = s.FNTC ? s.FNTC() : QString();
        if (s.AsignarDatosComprobante)
            s.AsignarDatosComprobante(a);
    });
}

} // namespace Ventas
