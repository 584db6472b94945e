// The pending-documents toolbar joined to the sales form: the form as the command's host, and the
// command installed where the toolbar, the "Pendientes" menu, the supplier-debit batch and the
// save's follow-up press its buttons.

#include "sales/formulario/frmmvvadoza_pendientes.h"

#include "document/pendientes/tbrcargacpte.h"
#include "platform/servicios.h"
#include "sales/arranque/lote_debitos.h"
#include "sales/encabezado/campo_valida.h"
#include "sales/encabezado/encabezado_ventas.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "startup/carga_configuracion.h"

#include <QAction>
#include <QLineEdit>

namespace {

bool faltaRutina()
{
    Servicios::avisoNoImplementada();
    return false;
}

} // namespace

BanderasCargaCpte AnfitrionPendientesVentas::Banderas()
{
    BanderasCargaCpte b;
    Ventas::EstadoVentas &e = m_f.estado;
    b.mRemitoTransporte = e.mRemitoTR || e.mEsRemitoTransporte;
    b.mCpteProveedor = Ventas::EsModoProveedores(e);
    b.mFacRMConsDefault = m_f.opciones.mFacRMConsDefault;
    b.mFacRMConsOpcional = m_f.opciones.mFacRMConsOpcional;
    b.mFacPRConsOpcional = m_f.opciones.mFacPRConsOpcional;
    b.mSoloPedidosPreparados = e.mSoloPedidosPreparados;
    b.mSoloNotasPedidoCD = e.mSoloNotasPedidoCD;
    b.mRemitoTransferencia = e.mRemitoTransferencia;
    b.mDevolucionEnComodato = m_f.opciones.mDevolucionEnComodato;
    b.mRemitosContado = m_f.menus && m_f.menus->mRemitosContado;
    b.mUsaCertificadoAvance = m_f.ajustesBlanco.mUsaCertificadoAvance;
    b.mCuentaCtroDist = m_f.ajustesBlanco.mCuentaCtroDist;
    b.gCargaPorLote = Ventas::gDebitosAutomaticosEnCurso;
    b.mDebitoTC = m_f.loteDebitos.mDebitoTC;
    b.mDebitoCpte = m_f.loteDebitos.mDebitoCpte;
    b.gUnegocioDestino = Ventas::gUnegocioDestino;
    b.gUnidadNegocio = ModGlobal::gUnidadNegocio;
    b.gTituloClientes = ModGlobal::gTituloClientes;
    b.gTituloProveedores = ModGlobal::gTituloProveedores;
    return b;
}

QString AnfitrionPendientesVentas::Campo(const QString &DataField)
{
    const int i = m_f.estado.IndiceCampo(DataField);
    if (i < 0 || std::size_t(i) >= m_f.txtfields.size())
        return QString();
    return m_f.txtfields[std::size_t(i)]->text();
}

QString AnfitrionPendientesVentas::FNTC()
{
    return m_f.estado.FNTC();
}

void AnfitrionPendientesVentas::GrabarEnabled(bool Enabled)
{
    if (m_f.UtilJix1)
        m_f.UtilJix1->GrabarEnabled(Valor(Enabled));
}

void AnfitrionPendientesVentas::LimpiaCuentaValidada()
{
    if (m_f.validacion)
        m_f.validacion->mCuentaValidada.clear();
}

void AnfitrionPendientesVentas::LimpiaDesdeRemitoReparto()
{
    m_f.mDesdeRemitoReparto = false;
}

void AnfitrionPendientesVentas::FijaCertificadoAvance(const QString &valor)
{
    m_f.doc.mCertificadoAvance = valor;
}

void AnfitrionPendientesVentas::FijaIdComplementoTransporte(const QString &valor)
{
    m_f.mIdComplementoTransporte = valor;
}

bool AnfitrionPendientesVentas::ConsultaSelectiva(const QString &, const QString &)
{
    return faltaRutina();
}

bool AnfitrionPendientesVentas::VerificaDiferenciasPrecios()
{
    return faltaRutina();
}

bool AnfitrionPendientesVentas::CargarMutuales()
{
    return faltaRutina();
}

bool AnfitrionPendientesVentas::CargaBonos()
{
    return faltaRutina();
}

std::optional<QString> AnfitrionPendientesVentas::FiltroOCPend(bool)
{
    faltaRutina();
    return std::nullopt;
}

bool AnfitrionPendientesVentas::CargaComprobante(const DocumentoACargar &)
{
    return faltaRutina();
}

void FrmMvVadoza::conectarPendientes()
{
    m_pendientes = std::make_unique<AnfitrionPendientesVentas>(*this);
    cargaCpte = std::make_unique<::TbrCargaCpte>(*m_pendientes, cmn);
    menus->servicios.TbrCargaCpte_ButtonClick = [this](int Index) {
        cargaCpte->TbrCargaCpte_ButtonClick(Index);
    };
    for (std::size_t i = 0; i < TbrCargaCpteBotones.size(); ++i)
        connect(TbrCargaCpteBotones[i], &QAction::triggered, this,
                [this, i] { menus->TbrCargaCpte(int(i + 1)); });
}
