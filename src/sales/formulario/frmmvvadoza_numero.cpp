// The sales form's point of sale, number and letter fields: the widget-free key branches joined to
// the form (its document variables, grids, header loader and the customer's perception rate).
// The complete deletion of an annulled document, the stored order note's load, the renumbering of a
// stored document and the VAT book's amounts come in with the form's routine sets
// (frmmvvadoza_servicios.cpp).
#include "sales/formulario/frmmvvadoza_interno.h"

#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/grilla_flex_vista.h"

#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/encabezado/rama_numero.h"

void FrmMvVadoza::conectarNumero()
{
    ramasNumero = Ventas::RamasNumero::instalar(*validacion);
    Ventas::RamasNumero &r = *ramasNumero;
    r.servicios.VerificaAlicPerc = [this] {
        if (ramaCuenta && ramaCuenta->servicios.VerificaAlicPerc)
            ramaCuenta->servicios.VerificaAlicPerc();
    };
    // A stored document loaded for change: the grids laid out for its type, the operator's widths
    // back, its lines, then its header from the row the branch found.
    r.servicios.CargaComprobante = [this](const QString &TC, const QString &IdComprobante,
                                          bool &esModificacion) {
        cmn.InicializaGrids(&area.MSFlexGrid1, &area.MSFlexGrid2, &area.MSFlexGrid3, &area.txtEdit,
                            &area.txtEdit2, &area.txtEdit3, medidorDeFuente(font()), TC);
        RestauraAnchosGrilla();
        ClsCmnCptes::ArgumentosCarga a;
        a.TC = TC;
        a.SucNroLetra = IdComprobante;
        a.IdComplemento = QStringLiteral("0");
        a.MSFlexGrid1 = &area.MSFlexGrid1;
        a.MSFlexGrid2 = &area.MSFlexGrid2;
        a.MSFlexGrid3 = &area.MSFlexGrid3;
        a.Inicializar = false;
        a.LrcsCpte = ramasNumero->estado.mRsComprobante;
        a.IdRepartoRM = doc.mIdRepartoRM;
        a.CpteDestino = TC;
        a.esModificacion = esModificacion;
        cmn.AsignarDatosComprobante(a);
        doc.mIdRepartoRM = a.IdRepartoRM;
        esModificacion = a.esModificacion;
        if (a.LrcsCpte)
            ramasNumero->estado.mRsComprobante = a.LrcsCpte;
        vistaLineas->sincronizar();
        AsignaDatosEncabezadoCpte(*ramasNumero->estado.mRsComprobante);
    };
    r.actualizaEstado = [this](Ventas::EstadoNumero &e) {
        e.mNPCargada = doc.mNPCargada;
        e.mCargaDesdePendientes = doc.mCargaDesdePendientes;
        e.mEncabezadoBloqueado = doc.mEncabezadoBloqueado;
    };
    r.devuelveEstado = [this](const Ventas::EstadoNumero &e) {
        doc.mNPCargada = e.mNPCargada;
        doc.mCargaDesdePendientes = e.mCargaDesdePendientes;
        doc.mEncabezadoBloqueado = e.mEncabezadoBloqueado;
        mostrarCampos();
    };
}
