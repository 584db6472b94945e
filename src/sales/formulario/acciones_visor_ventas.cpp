#include "sales/formulario/acciones_visor_ventas.h"

#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "startup/carga_configuracion.h"
#include "util/listview_reporte.h"
#include "viewer/apertura_cptes.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/ordenes_trabajo/generar_cpte.h"

#include <QComboBox>

void AccionesVisorVentas::CmdRecepcion_Click(FrmFCRmPendientes &visor)
{
    abrirVentas(visor, QStringLiteral("@ParametroAdicional=REC"));
}

void AccionesVisorVentas::CmdRemito_Click(FrmFCRmPendientes &visor)
{
    abrirVentas(visor, QStringLiteral("@ParametroAdicional=SOLOREMITOS"));
}

void AccionesVisorVentas::modificarCpte(FrmFCRmPendientes &visor)
{
    FilaVisor fila;
    if (!filaSeleccionada(visor, fila) || !Visor::EsRecepcion(fila.tc)) {
        AccionesOrdenes::modificarCpte(visor);
        return;
    }
    if (!Visor::EsIdentificadorCpte(fila.id)) {
        Dialogos::MsgBox(Visor::MensajeIdentificadorInvalido(fila.id), vbInformation,
                         QStringLiteral("Aviso"));
        return;
    }
    // The form's load reads the reception's numbers from the line and loads it once.
    abrirVentas(visor, Visor::LineaModificacionRecepcion(fila.tc, fila.id, fila.cuenta), true);
}

void AccionesVisorVentas::abrirVentas(FrmFCRmPendientes &visor, const QString &lineaDeComando,
                                      bool modificacion)
{
    if (visor.cboUnegocio) {
        const QString unidad = visor.cboUnegocio->currentText().left(4).trimmed();
        if (!unidad.isEmpty())
            ModGlobal::gUnidadNegocio = ToziJix2::CodigoFormateado(unidad);
    }
    // One sales form at a time: an open one is brought forward rather than loaded twice.
    if (m_formulario) {
        m_formulario->raise();
        m_formulario->activateWindow();
        return;
    }
    auto *f = new FrmMvVadoza;
    f->estado.pLlamadaInterna = true;
    f->estado.gLineaDeComando = lineaDeComando;
    f->PEsModificacionCpte = modificacion;
    // The viewer unloads the form it showed once the form has closed («Cerrar», «&Salir», Esc or the
    // window's button): the next opening loads a new one.
    f->AlDescargarse = [f] { f->deleteLater(); };
    m_formulario = f;
    f->Load(entorno());
    f->show();
    QObject::connect(f, &QObject::destroyed, &visor.vida, [&visor] {
        if (visor.ListView1)
            visor.ListView1->setFocus();
    });
}
