// The orders toolbar joined to the sales form: its two buttons and F6, the form as the command's
// host, the replenishment grid shown inside frmInfoRep, and the order-form load of the
// distribution-centre order mode.

#include "sales/formulario/frmmvvadoza_pedidos.h"

#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/grilla_flex_vista.h"
#include "lookup/geometria_twips.h"
#include "lookup/lib_clscons3.h"
#include "sales/encabezado/rama_cuenta.h"
#include "sales/formulario/frmmvvadoza_interno.h"
#include "sales/formulario/frmmvvadoza_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QTabWidget>
#include <QToolBar>

AreaLineas &AnfitrionPedidosVentas::Lineas()
{
    return m_f.area;
}

// The text goes into the form's state first and mostrarCampos then brings it to the screen. A
// DataField that the form lacks gives a negative index and the call is dropped without notice.
void AnfitrionPedidosVentas::FijaCampo(const QString &DataField, const QString &Texto)
{
    const int i = m_f.estado.IndiceCampo(DataField);
    if (i < 0)
        return;
    m_f.estado.txtfields[std::size_t(i)].Text = Texto;
    m_f.mostrarCampos();
}

QString AnfitrionPedidosVentas::gIdFamilia()
{
    return m_f.gIdFamilia;
}

void AnfitrionPedidosVentas::MuestraArticulos()
{
    // The tab widget may not exist yet, in which case nothing happens. Index 1 is the second page,
    // as Qt counts from 0.
    if (m_f.SSTab1)
        m_f.SSTab1->setCurrentIndex(1);
}

// An unknown field and an empty one both give an empty string, so the command cannot tell them
// apart.
QString AnfitrionPedidosVentas::Campo(const QString &DataField)
{
    const int i = m_f.estado.IndiceCampo(DataField);
    return i < 0 ? QString() : m_f.estado.txtfields[std::size_t(i)].Text;
}

BanderasReposicion AnfitrionPedidosVentas::Banderas()
{
    // The flags are copied at the moment of the call. A later change in the form is seen after
    // asking again.
    BanderasReposicion b;
    b.mNPReposicionFiltro = m_f.ajustesBlanco.mNPReposicionFiltro;
    b.mEnComodato = m_f.area.mEnComodato;
    b.mTipoLista = m_f.ladoCondiciones().mTipoLista;
    return b;
}

QString AnfitrionPedidosVentas::MenuOpciones(const QString &Titulo, const QStringList &Opciones)
{
    return gLib_ClsCons3().MenuOpciones(Titulo, Opciones);
}

void AnfitrionPedidosVentas::CampoValida(EditorCelda &editor)
{
    m_f.CampoValida(editor);
}

// Returning a reference lets the command set the form's own flag, with no second copy to keep in
// step.
bool &AnfitrionPedidosVentas::mMezclaFamilias()
{
    return m_f.banderasLineas.mMezclaFamilias;
}

void AnfitrionPedidosVentas::MuestraInfoReposicion()
{
    if (m_f.cmdAbrirInfoRep)
        m_f.cmdAbrirInfoRep->show();
}

void AnfitrionPedidosVentas::Sincroniza()
{
    if (m_f.vistaLineas)
        m_f.vistaLineas->sincronizar();
}

void FrmMvVadoza::conectarPedidos()
{
    // The host comes first because the command is built on a reference to it. The menus and
    // frmInfoRep must exist before this method runs.
    m_pedidos = std::make_unique<AnfitrionPedidosVentas>(*this);
    // The leading :: picks the command class; inside the form, plain TBPedidos is the toolbar
    // member.
    pedidos = std::make_unique<::TBPedidos>(*m_pedidos);

    TBPedidos = new QToolBar(FrmEnc);
    TBPedidos->setObjectName(QStringLiteral("TBPedidos"));
    const char *botones[][2] = {{"Reposición", "[F6] Filtros"},
                                {"Toma Pedido", "Cargar desde Toma de Pedidos"}};
    for (std::size_t i = 0; i < TBPedidosBotones.size(); ++i) {
        QAction *b = TBPedidos->addAction(QString::fromUtf8(botones[i][0]));
        // Button keys count from 1: i = 0 gives ClaveBoton(1), the same key F6 sends with Index 1.
        b->setObjectName(::TBPedidos::ClaveBoton(int(i + 1)));
        b->setToolTip(QString::fromUtf8(botones[i][1]));
        TBPedidosBotones[i] = b;
        connect(b, &QAction::triggered, this,
                [this, i] { pedidos->TBPedidos_ButtonClick(::TBPedidos::ClaveBoton(int(i + 1))); });
    }
    GeometriaTwips::setGeometria(TBPedidos, 9600, 3340, 2900, 360);
    // Qt leaves a child hidden if it is added after its parent was shown, hence the explicit show.
    TBPedidos->show();
    // F6 ("Insertar Articulos utilizando Filtros") presses the first button.
    menus->servicios.TBPedidos_ButtonClick = [this](int Index) {
        pedidos->TBPedidos_ButtonClick(::TBPedidos::ClaveBoton(Index));
    };

    // The replenishment grid inside its panel.
    vistaReposicion = new GrillaFlexVista(frmInfoRep);
    vistaReposicion->setObjectName(QStringLiteral("MSFlexGrid5"));
    // The view draws the grid owned by the command, so pedidos must not be replaced while the view
    // uses it.
    vistaReposicion->setGrilla(&pedidos->MSFlexGrid5);
    GeometriaTwips::setGeometria(vistaReposicion, 60, 285, 8460, 1260);

    // The distribution-centre order mode takes its order form once the account is validated.
    if (ramaCuenta)
        ramaCuenta->servicios.TomaPedidos = [this](const QString &condicion) {
            pedidos->TomaPedidos(condicion);
        };
}
