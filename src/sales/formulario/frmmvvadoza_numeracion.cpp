// The sales form's document numbering and electronic point of sale: the widget-free routines of
// sales/numeracion_ventas.h on the form's state, shown on its header afterwards.
#include "sales/formulario/frmmvvadoza_interno.h"

#include "einvoice/talonario_electronico.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "startup/carga_configuracion.h"

#include <QLabel>

// Gathers the form's state for one call of the numbering routines. The members taken by address
// (the electronic point of sale, the document's one, cmn.esElectronica) let a routine write
// straight into the form, while the plain values are copies of this moment. Build a new one for
// each operation, as the methods below do, since a kept one would hold an old business unit or
// branch.
Ventas::LadoNumeracion FrmMvVadoza::ladoNumeracion()
{
    Ventas::LadoNumeracion l(estado, gDB_Dll());
    l.LblUneg = LblUneg ? LblUneg->text() : m_entorno.gUnidadNegocio;
    l.mCondIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
    l.mDestinoFiscal = ramasCondicion && ramasCondicion->estado.mEnControladorFiscal;
    l.mSucursalElectronica = &lanzamiento.mPuntoVentaEFC;
    l.mSucursalDocumento = &puntosVenta.mSucursalDocumento;
    l.mSucursalUnegocio = puntosVenta.mSucursalUnegocio;
    l.esElectronicaCmn = &cmn.esElectronica;
    if (m_entorno.cfg)
        l.cfg = m_entorno.cfg;
    // The seam is looked up when called, so one installed after this object was built still runs.
    l.SucursalEFC = [this] {
        if (estado.seams.SucursalEFC)
            estado.seams.SucursalEFC();
    };
    l.AltaTalonarioElectronico = [](const QString &tipo, const QString &sucursal, const QString &unidad) {
        const QString cero = QStringLiteral("0");
        ModFacturacionElectronica::ActualizaTalonarioElectronico(tipo, sucursal, unidad, cero, cero, cero,
                                                                 cero, cero, true);
    };
    return l;
}

void FrmMvVadoza::SucursalEFC()
{
    // Nothing to read before the company database is open.
    if (!gDB_Dll().gOpenFlag)
        return;
    Ventas::LadoNumeracion l = ladoNumeracion();
    Ventas::SucursalEFC(l);
    mostrarCampos();
}

// Shows the number a stored document received. The general numbering runs first and the given
// branch, number and letter are written over its result; the other way round it could replace
// them. A field the form lacks (negative index) is skipped.
void FrmMvVadoza::MuestraNumeroRenumerado(const Ventas::NumeroVenta &numero)
{
    if (AsignarNumeroComprobante)
        AsignarNumeroComprobante(true);
    const std::pair<const char *, const QString *> campos[] = {
        {"SUCURSAL", &numero.sucursal}, {"NUMERO", &numero.numero}, {"LETRA", &numero.letra}};
    for (const auto &[dataField, texto] : campos) {
        const int i = estado.IndiceCampo(QLatin1String(dataField));
        if (i >= 0)
            estado.txtfields[std::size_t(i)].Text = *texto;
    }
    mostrarCampos();
}

// Fills just the hooks still unset, so a routine installed earlier stays and a second call changes
// nothing.
void FrmMvVadoza::conectarNumeracion()
{
    if (!AsignarNumeroComprobante)
        AsignarNumeroComprobante = [this](bool Reasignar) {
            // With the database closed the fields keep what they show.
            if (!gDB_Dll().gOpenFlag)
                return;
            Ventas::LadoNumeracion l = ladoNumeracion();
            Ventas::AsignarNumeroComprobante(l, Reasignar);
            mostrarCampos();
        };
    if (!estado.seams.SucursalEFC)
        estado.seams.SucursalEFC = [this] { SucursalEFC(); };
    // Forwards through the form's member at call time, so replacing that member later also reaches
    // the field validation.
    if (validacion && !validacion->servicios.AsignarNumeroComprobante)
        validacion->servicios.AsignarNumeroComprobante = [this](bool Reasignar) {
            if (AsignarNumeroComprobante)
                AsignarNumeroComprobante(Reasignar);
        };
}
