#include "articles/picker/frmconsarticulos.h"

#include "articles/picker/detalle_articulo.h"
#include "articles/pictures/frmimgnew.h"

#include "document/grilla/grilla_flex_vista.h"
#include "document/servicios/clscmncptes.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "platform/ui/tozijix2_ui.h"
#include "startup/arranque.h"
#include "startup/arranque_acceso.h"
#include "startup/barra_estado_ui.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/estilos.h"
#include "util/listview_reporte.h"

#include <algorithm>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <tuple>

// ---- ImagenesArticulos -----------------------------------------------------------------------------

bool ImagenesArticulos::agregar(const QString &clave, const QString &archivo)
{
    if (existe(clave))
        return true;
    const QImage imagen(archivo);
    if (imagen.isNull())
        return false;
    m_imagenes.emplace_back(clave.toUpper(), QPixmap::fromImage(imagen));
    return true;
}

int ImagenesArticulos::indice(const QString &clave) const
{
    const QString k = clave.toUpper();
    for (size_t i = 0; i < m_imagenes.size(); ++i)
        if (m_imagenes[i].first == k)
            return int(i) + 1;
    return 0;
}

QPixmap ImagenesArticulos::imagen(int indice) const
{
    if (indice < 1 || indice > int(m_imagenes.size()))
        return QPixmap();
    return m_imagenes[size_t(indice - 1)].second;
}

// ---- FrmConsArticulos ------------------------------------------------------------------------------

namespace {
constexpr int TwipsPorPixelPicker = 15;
// The designed width of each of the card's three data labels.
constexpr int AnchoDatosDetalle = 2520;
const QString RutaImagenesDefecto = QStringLiteral("Imagenes\\ImagenesWeb\\");
} // namespace

FrmConsArticulos::Entorno FrmConsArticulos::Entorno::Programa(const QString &linea)
{
    Entorno e;
    e.IniciarAplicacion = [linea] {
        QString cadena;
        ModGlobal::IniciarAplicacion(false, linea, cadena, 3);
    };
    e.FinalizarAplicacion = [] { ModGlobal::FinalizarAplicacion(); };
    e.FinDelPrograma = [] { QCoreApplication::exit(0); };
    return e;
}

FrmConsArticulos::FrmConsArticulos(QWidget *parent, Entorno entorno)
    : QWidget(parent, Qt::Window), m_entorno(std::move(entorno))
{
    setObjectName(QStringLiteral("FrmConsArticulos"));
    setWindowTitle(m_caption);
    // The picker fills the screen, also where no window manager maximises it (opened from a
    // document form, the window would keep the few pixels of a widget without a size).
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    crearControles();
    consulta.Caja = [this](const QString &dataField) {
        QLineEdit *c = campo(dataField);
        return c ? c->text() : QString();
    };
    consulta.ModoCatalogo = [this] { return chkImagenes->isChecked(); };
    consulta.ImageArticulos = &ImageArticulos;
    consulta.AjustaColumnas = [this] { AjustaColumnas(); };
    consulta.MuestraArticulos = [this] { SSTab2->setCurrentIndex(0); };
    ListView1->setModelo(&consulta.ListView1);
    // A search's rows may hold a price, a code or a classification wider than the column's share.
    connect(&consulta.ListView1, &QAbstractItemModel::rowsInserted, this, [this] { AjustaColumnas(); });
    ListView1->setIconos([this](int indice) -> QIcon {
        if (consulta.listaCatalogo())
            return QIcon(ImageArticulos.imagen(indice));
        return style()->standardIcon(indice == ConsArticulos::IconoEnBorrador ? QStyle::SP_DialogApplyButton
                                                                              : QStyle::SP_FileIcon);
    });
    MSFlexGrid2->setGrilla(&consulta.MSFlexGrid2);
    MSFlexGrid1->setGrilla(&consulta.MSFlexGrid1);
    MSFlexGrid3->setGrilla(&consulta.MSFlexGrid3);
    ConsArticulos::InicializaGridSimilares(consulta.MSFlexGrid1);
    connect(&consulta.MSFlexGrid2, &GrillaFlex::EnterCell, this, [this] { MSFlexGrid2_Click(); });
    connect(MSFlexGrid2, &QAbstractItemView::clicked, this, [this] { MSFlexGrid2_Click(); });
    connect(chkImagenes, &QCheckBox::toggled, this, [this] { Form_Resize(); });
    conectarEventos();
}

FrmConsArticulos::~FrmConsArticulos() = default;

void FrmConsArticulos::crearControles()
{
    // Every region is placed by the layout pass (Form_Resize); the designed places hold until then.
    auto nombrar = [this](QWidget *w, const char *nombre) {
        w->setObjectName(QString::fromLatin1(nombre));
        m_controles[QString::fromLatin1(nombre)] = w;
        return w;
    };
    auto boton = [&](QWidget *padre, const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, padre);
        nombrar(b, nombre);
        return b;
    };
    auto caja = [](QWidget *padre, const char *dataField, const QString &etiqueta, int largo = 0) {
        auto *c = new QLineEdit(padre);
        c->setProperty("DataField", QString::fromLatin1(dataField));
        c->setAccessibleName(etiqueta);
        if (largo > 0)
            c->setMaxLength(largo);
        return c;
    };
    auto lugar = [](QWidget *w, int l, int t, int ancho, int alto) {
        w->setGeometry(l / TwipsPorPixelPicker, t / TwipsPorPixelPicker, ancho / TwipsPorPixelPicker,
                       alto / TwipsPorPixelPicker);
    };

    // The price boxes, below the command row on the left.
    txtFields.assign(12, nullptr);
    txtFields[7] = caja(this, "LISTA", QStringLiteral("Lista de Precios"), 4);
    txtFields[7]->setProperty("Tag", QStringLiteral("V_MA_PRECIOSCAB"));
    txtFields[7]->setToolTip(QStringLiteral("Si no informa la lista, se toma el Maestro de Articulos"));
    txtFields[3] = caja(this, "CLASE", QStringLiteral("Clase de Precio"));
    txtFields[8] = caja(this, "CVENTA", QStringLiteral("Cond. de Venta:"));
    txtFields[8]->setProperty("Tag", QStringLiteral("V_TA_Cpra_Vta"));
    int x = 0;
    for (int i : {7, 3, 8}) {
        ToziJix2::FijaIndiceDeControl(txtFields[size_t(i)], i);
        auto *e = new QLabel(txtFields[size_t(i)]->accessibleName(), this);
        lugar(e, x, 0, 1480, 285);
        lugar(txtFields[size_t(i)], x, 300, 800, 315);
        txtFields[size_t(i)]->setText(QStringLiteral("1"));
        e->setToolTip(e->text());
        x += 1500;
    }
    LblDescLPrecios = new QLabel(this);
    LblDescClasePrecio = new QLabel(this);
    LblDescCondicionVenta = new QLabel(this);
    // Each box's description under it, in a smaller letter so it ends above the tabs; the sale
    // condition's («CONTADO (Recargo: 10)») has the room up to the search frames.
    x = 0;
    for (QLabel *l : {LblDescLPrecios, LblDescClasePrecio, LblDescCondicionVenta}) {
        QFont letra = l->font();
        letra.setPointSizeF(std::max(6.5, letra.pointSizeF() - 1));
        l->setFont(letra);
        lugar(l, x, 615, l == LblDescCondicionVenta ? 2700 : 1480, 225);
        x += 1500;
    }

    CmdAceptaCierra = boton(this, "CmdAceptaCierra", QStringLiteral("F2-Aceptar y Cerrar"));
    CmdAceptaCierra->setToolTip(QStringLiteral("Acepta y Cierra"));
    cmdDescargar = boton(this, "cmdDescargar", QStringLiteral("Descargar Imagenes"));
    CmdConsultar = boton(this, "CmdConsultar", QStringLiteral("F5 C&onsulta"));
    CmdExpExcel = boton(this, "CmdExpExcel", QStringLiteral("&Exportar Excel"));
    CmdExpExcel->setToolTip(QStringLiteral("Exportar a Excel"));
    CmdCancelar = boton(this, "CmdCancelar", QStringLiteral("&Cerrar"));
    chkImagenes = new QCheckBox(QStringLiteral("Modo catálogo"), this);
    nombrar(chkImagenes, "chkImagenes");
    cmdAsignarImagenes = boton(this, "cmdAsignarImagenes", QStringLiteral("Avanzado"));
    cmdAsignarImagenes->hide();

    FrmBC = new QGroupBox(QStringLiteral("Codigo de barra"), this);
    nombrar(FrmBC, "FrmBC");
    TxtBarCode = new QLineEdit(FrmBC);
    TxtBarCode->setObjectName(QStringLiteral("TxtBarCode"));
    TxtBarCode->setToolTip(QStringLiteral("Ingrese el texto a buscar y pulse enter"));
    lugar(TxtBarCode, 120, 300, 1935, 315);
    FrmBuscar = new QGroupBox(QStringLiteral("Busqueda Rápida por Descripción"), this);
    nombrar(FrmBuscar, "FrmBuscar");
    TxtBusqueda = new QLineEdit(FrmBuscar);
    lugar(TxtBusqueda, 120, 300, 2100, 315);
    CmdAceptarBusqueda = new QPushButton(QStringLiteral("OK"), FrmBuscar);
    lugar(CmdAceptarBusqueda, 2250, 300, 420, 315);
    CmdCerrarBusqueda = new QPushButton(QStringLiteral("X"), FrmBuscar);
    lugar(CmdCerrarBusqueda, 2700, 300, 360, 315);
    // Two buttons of a letter or two beside the box: their captions need all the room they have.
    for (QPushButton *b : {CmdAceptarBusqueda, CmdCerrarBusqueda})
        b->setProperty("compacto", true);

    SSTab1 = new QTabWidget(this);
    nombrar(SSTab1, "SSTab1");
    TreeView1 = new QTreeWidget;
    TreeView2 = new QTreeWidget;
    // A long classification name shows whole, the tree scrolling sideways to it.
    for (QTreeWidget *arbol : {TreeView1, TreeView2}) {
        arbol->setHeaderHidden(true);
        arbol->header()->setStretchLastSection(false);
        arbol->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    SSTab1->addTab(TreeView1, QStringLiteral("&Rubros"));
    SSTab1->addTab(TreeView2, QStringLiteral("&Familias"));
    FrmFiltros = new QGroupBox(QStringLiteral("Filtros Avanzados"), this);
    nombrar(FrmFiltros, "FrmFiltros");
    OptSearch = {new QRadioButton(QStringLiteral("Comien&za Con"), FrmFiltros),
                 new QRadioButton(QStringLiteral("C&ontiene"), FrmFiltros)};
    lugar(OptSearch[0], 120, 270, 1750, 285);
    lugar(OptSearch[1], 1950, 270, 1500, 285);
    crearFiltros();
    CmdBuscar = new QPushButton(QStringLiteral("[F5] &Buscar >>>"), FrmFiltros);
    lugar(CmdBuscar, 120, 2700, 2535, 375);

    SSTab2 = new QTabWidget(this);
    nombrar(SSTab2, "SSTab2");
    auto *articulos = new QWidget;
    frmImgCatalogo = new QGroupBox(QStringLiteral("Vista catálogo"), articulos);
    nombrar(frmImgCatalogo, "frmImgCatalogo");
    frmImgCatalogo->hide();
    PctImagenCat = new QLabel(frmImgCatalogo);
    nombrar(PctImagenCat, "PctImagenCat");
    PctImagenCat->setScaledContents(true);
    cmdCatAgregar = boton(frmImgCatalogo, "cmdCatAgregar", QStringLiteral("+"));
    cmdCatQuitar = boton(frmImgCatalogo, "cmdCatQuitar", QStringLiteral("-"));
    txtCatcantidad = new QLineEdit(QStringLiteral("1"), frmImgCatalogo);
    nombrar(txtCatcantidad, "txtCatcantidad");
    cmdCatAdd = boton(frmImgCatalogo, "cmdCatAdd", QStringLiteral("Agregar"));
    ListView1 = new ListViewReporte(articulos);
    nombrar(ListView1, "ListView1");
    FrmCantidad = new QGroupBox(articulos);
    FrmCantidad->setObjectName(QStringLiteral("FrmCantidad"));
    LblDescripcion = new QLabel(FrmCantidad);
    lugar(LblDescripcion, 120, 240, 3000, 285);
    auto *encabezado = new QLabel(
        QStringLiteral("Descripcion                                        Unidad Medida      Cantidad"),
        FrmCantidad);
    lugar(encabezado, 120, 0, 6000, 240);
    TxtUnidad = new QLineEdit(FrmCantidad);
    lugar(TxtUnidad, 3240, 240, 900, 315);
    TxtCantidad = new QLineEdit(FrmCantidad);
    TxtCantidad->setObjectName(QStringLiteral("TxtCantidad"));
    TxtCantidad->setToolTip(QStringLiteral("Ingrese la cantidad y pulse enter"));
    lugar(TxtCantidad, 4260, 240, 900, 315);
    TxtSimilarTmp = new QLineEdit(FrmCantidad);
    TxtSimilarTmp->hide();
    CmdAceptarCantidad = new QPushButton(QStringLiteral("&Aceptar"), FrmCantidad);
    CmdAceptarCantidad->setObjectName(QStringLiteral("CmdAceptarCantidad"));
    lugar(CmdAceptarCantidad, 5280, 240, 1000, 315);
    CmdCerrarCantidad = new QPushButton(QStringLiteral("&Cancelar"), FrmCantidad);
    CmdCerrarCantidad->setObjectName(QStringLiteral("CmdCerrarCantidad"));
    lugar(CmdCerrarCantidad, 6360, 240, 1000, 315);
    lugar(FrmCantidad, 120, 120, 7500, 700);
    FrmCantidad->setStyleSheet(QStringLiteral("QGroupBox#FrmCantidad { background-color: #c0e0ff; }"));
    FrmCantidad->hide();
    SSTab2->addTab(articulos, QStringLiteral("Artículos"));
    auto *borrador = new QWidget;
    MSFlexGrid2 = new GrillaFlexVista(borrador);
    nombrar(MSFlexGrid2, "MSFlexGrid2");
    txtEdit2 = new QLineEdit(MSFlexGrid2->viewport());
    txtEdit2->setObjectName(QStringLiteral("txtEdit2"));
    txtEdit2->hide();
    txtFields[9] = caja(borrador, "NOMBRE", QStringLiteral("Nombre borrador"), 50);
    m_controles[QStringLiteral("txtFields(9)")] = txtFields[9];
    txtFields[9]->setProperty("Tag", QStringLiteral("V_CPTES_MODELO_CAB"));
    ToziJix2::FijaIndiceDeControl(txtFields[9], 9);
    txtFields[10] = caja(borrador, "DETALLE", QStringLiteral("Observaciones"), 50);
    lugar(txtFields[10], 1440, 720, 3615, 285);
    ToziJix2::FijaIndiceDeControl(txtFields[10], 10);
    // Each box's caption on its left.
    for (const auto &[indice, arriba, texto] :
         {std::tuple{9, 360, "Nombre:"}, std::tuple{10, 720, "Observaciones:"}}) {
        auto *rotulo = new QLabel(QString::fromUtf8(texto), borrador);
        rotulo->setBuddy(txtFields[indice]);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lugar(rotulo, 0, arriba, 1400, 285);
    }
    CmdVaciar = new QPushButton(QStringLiteral("Vaciar"), borrador);
    CmdVaciar->setObjectName(QStringLiteral("CmdVaciar"));
    CmdVaciar->setToolTip(QStringLiteral("Borra todos los Items ingresados"));
    lugar(CmdVaciar, 5160, 720, 1000, 315);
    CmdGuardaBorrador = boton(borrador, "CmdGuardaBorrador", QStringLiteral("Guardar"));
    CmdGuardaBorrador->setToolTip(QStringLiteral("Guarda Borrador"));
    lugar(CmdGuardaBorrador, 5160, 360, 1000, 315);
    CmdSolicitudCpra = boton(borrador, "CmdSolicitudCpra", QStringLiteral("Generar Solicitud de Compra"));
    CmdSolicitudCpra->setToolTip(QStringLiteral("Genera una Solicitud de Compra "));
    lugar(CmdSolicitudCpra, 6240, 720, 2700, 315);
    txtFields[9]->setToolTip(QStringLiteral("Para guardar un borrador debe asignarle un nombre"));
    SSTab2->addTab(borrador, QStringLiteral("Borrador "));

    LblSimilares = new QLabel(QStringLiteral("Articulos Similares"), this);
    nombrar(LblSimilares, "LblSimilares");
    LblSimilares->setAutoFillBackground(true);
    LblSimilares->setStyleSheet(QStringLiteral("background-color: green; color: white;"));
    LblSimilares->hide();
    MSFlexGrid1 = new GrillaFlexVista(this);
    nombrar(MSFlexGrid1, "MSFlexGrid1");
    MSFlexGrid1->hide();

    FrmDetalle = new QGroupBox(this);
    nombrar(FrmDetalle, "FrmDetalle");
    PctImagen = new QLabel(FrmDetalle);
    nombrar(PctImagen, "PctImagen");
    PctImagen->setScaledContents(true);
    TxtNotas = new QPlainTextEdit(FrmDetalle);
    nombrar(TxtNotas, "TxtNotas");
    TxtNotas->setReadOnly(true);
    TxtOculto = new QLineEdit(FrmDetalle);
    TxtOculto->setObjectName(QStringLiteral("TxtOculto"));
    TxtOculto->hide();
    MSFlexGrid3 = new GrillaFlexVista(FrmDetalle);
    nombrar(MSFlexGrid3, "MSFlexGrid3");
    CmdFichaStock = boton(FrmDetalle, "CmdFichaStock", QStringLiteral("&Ficha Stock"));
    CmdMaestroart = boton(FrmDetalle, "CmdMaestroart", QStringLiteral("&Maestro"));
    CmdNuevoArticulo = boton(FrmDetalle, "CmdNuevoArticulo", QString::fromUtf8("&Nuevo\nartículo"));
    lblDatos = new QLabel(FrmDetalle);
    lblMasDatos = new QLabel(FrmDetalle);
    lblMasdatos2 = new QLabel(FrmDetalle);
    int xl = 0;
    for (QLabel *l : {lblDatos, lblMasDatos, lblMasdatos2}) {
        lugar(l, xl, 2100, AnchoDatosDetalle, 720);
        xl += AnchoDatosDetalle;
    }

    PicLogo = new CajaImagenAjustada(this);
    PicLogo->setObjectName(QStringLiteral("PicLogo"));
    lugar(PicLogo, 120, 1080, 2655, 2535);
    PicLogo->hide();

    sbStatusBar = new BarraEstadoVentana(this);
    aplicarGeometria();
}

void FrmConsArticulos::aplicarGeometria()
{
    for (const auto &[nombre, g] : m_geometria) {
        const auto it = m_controles.find(nombre);
        if (it == m_controles.end())
            continue;
        it->second->setGeometry(qRound(g.Left / TwipsPorPixelPicker), qRound(g.Top / TwipsPorPixelPicker),
                                qRound(g.Width / TwipsPorPixelPicker),
                                qRound(g.Height / TwipsPorPixelPicker));
    }
    // The layout places a tab's controls from the tab control's top, its tab row included; here a
    // page starts under its tab row: each control moves up by the row, and ends inside its page.
    for (QTabWidget *pestanas : {SSTab1, SSTab2}) {
        const int marco = 2 * pestanas->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pestanas);
        const int barra = pestanas->tabBar()->sizeHint().height();
        const QSize pagina(pestanas->width() - marco, pestanas->height() - barra - marco);
        for (int t = 0; t < pestanas->count(); ++t)
            for (QObject *o : pestanas->widget(t)->children()) {
                auto *w = qobject_cast<QWidget *>(o);
                if (!w || w->isWindow() || w == FrmCantidad)
                    continue;
                // The layout's controls got their designed place just now; the others keep theirs.
                const bool disenado =
                    m_geometria.count(w->objectName()) > 0 ||
                    (w == txtFields[9] && m_geometria.count(QStringLiteral("txtFields(9)")) > 0);
                if (!disenado && !w->property("arribaDisenada").isValid())
                    w->setProperty("arribaDisenada", w->y());
                const int desde = disenado ? w->y() : w->property("arribaDisenada").toInt();
                const int arriba = std::max(0, desde - barra);
                // A region the layout sizes to the window (a list, a tree, a grid) ends at its
                // page's edges; a box or a button keeps its size.
                if (disenado)
                    w->setGeometry(w->x(), arriba, std::max(0, std::min(w->width(), pagina.width() - w->x())),
                                   std::max(0, std::min(w->height(), pagina.height() - arriba)));
                else
                    w->move(w->x(), arriba);
            }
    }
    // The command row from the window's right edge leftwards, each button as wide as its caption
    // needs (never narrower than designed); the two search frames follow on its left, the quick
    // search as wide as its title.
    int derecha = width() - 2;
    for (QPushButton *b : {CmdCancelar, CmdExpExcel, CmdConsultar, CmdAceptaCierra, cmdDescargar}) {
        if (b->isHidden())
            continue;
        const int ancho = std::max(b->width(), b->sizeHint().width());
        b->setGeometry(derecha - ancho, b->y(), ancho, b->height());
        derecha = b->x();
    }
    const int titulo = FrmBuscar->fontMetrics().horizontalAdvance(FrmBuscar->title()) + 24;
    FrmBuscar->setGeometry(derecha - std::max(FrmBuscar->width(), titulo), FrmBuscar->y(),
                           std::max(FrmBuscar->width(), titulo), FrmBuscar->height());
    FrmBC->move(FrmBuscar->x() - FrmBC->width(), FrmBC->y());
    // The draft's last command, alone at the end of its row, as wide as its caption needs.
    CmdSolicitudCpra->resize(std::max(CmdSolicitudCpra->width(), CmdSolicitudCpra->sizeHint().width()),
                             CmdSolicitudCpra->height());
    // «Modo catálogo» stands on the free end of the list's tab row.
    chkImagenes->raise();
    for (const char *n : {"frmImgCatalogo", "LblSimilares", "MSFlexGrid1"})
        m_controles[QString::fromLatin1(n)]->setVisible(m_geometria[QString::fromLatin1(n)].Visible);
    if (sbStatusBar)
        sbStatusBar->setGeometry(0, height() - sbStatusBar->sizeHint().height(), width(),
                                 sbStatusBar->sizeHint().height());
}

QLineEdit *FrmConsArticulos::campo(const QString &dataField) const
{
    for (QLineEdit *c : txtFields)
        if (c &&
            c->property("DataField").toString().trimmed().compare(dataField.trimmed(), Qt::CaseInsensitive) ==
                0)
            return c;
    return nullptr;
}

QLineEdit *FrmConsArticulos::cajaCargada(int indice)
{
    Form_Load();
    return txtFields[size_t(indice)];
}

QString FrmConsArticulos::IDLISTA() const
{
    return txtFields[7]->text();
}
void FrmConsArticulos::setIDLISTA(const QString &v)
{
    cajaCargada(7)->setText(v);
}
QString FrmConsArticulos::CLASEPR() const
{
    return txtFields[3]->text();
}
void FrmConsArticulos::setCLASEPR(const QString &v)
{
    cajaCargada(3)->setText(v);
}
QString FrmConsArticulos::IDCOND_CPRA_VTA() const
{
    return txtFields[8]->text();
}
void FrmConsArticulos::setIDCOND_CPRA_VTA(const QString &v)
{
    cajaCargada(8)->setText(v);
}

void FrmConsArticulos::Form_Load()
{
    if (m_cargada || m_cargando)
        return;
    m_cargando = true;
    ModGlobal::Trampa t(QStringLiteral("Form_Load"));
    t.paso([&] {
        if (!consulta.EsVadoza && !consulta.EsCompras && !consulta.EsStock && m_entorno.IniciarAplicacion)
            m_entorno.IniciarAplicacion();
    });
    t.paso([&] {
        QString mensaje;
        ModGlobal::ActualizaBarraEstado(sbStatusBar->barra(), mensaje);
    });
    t.paso([&] {
        m_caption += QStringLiteral(" (Se muestran hasta ") +
                     ConsArticulos::LimiteFilas(ModGlobal::gTopDefault) + QStringLiteral(" registros)");
        setWindowTitle(m_caption);
    });
    t.paso([&] { CargarRubros(); });
    t.paso([&] { CargarFamilias(); });
    t.paso([&] { consulta.Encolumnar(1); });
    t.paso([&] { ModGlobal::AplicaEstiloFormulario(this, true); });
    t.paso([&] {
        consulta.RutaImg = ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed();
        if (consulta.RutaImg.isEmpty()) {
            ModGlobal::GrabaDfg(QStringLiteral("RutaImagenes"), Valor(RutaImagenesDefecto), QString(), false,
                                QStringLiteral("DATOS"), true, false);
            consulta.RutaImg = ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed();
        }
    });
    t.paso([&] { SSTab1->setCurrentIndex(0); });
    t.paso([&] { disponerGrillas(false); });
    t.paso([&] {
        SSTab2->setCurrentIndex(0);
        SSTab1->setCurrentIndex(0);
    });
    t.paso([&] { Inicializa(); });
    t.paso([&] {
        OptSearch[1]->setChecked(true);
        OptSearch[0]->setChecked(false);
    });
    t.paso([&] { Form_Resize(); });
    t.paso([&] {
        if (consulta.pBuscarPorCodigoDeBarra) {
            setTabOrder(TxtBarCode, txtFields[7]);
            TxtBarCode->setFocus();
        }
    });
    m_cargando = false;
    m_cargada = true;
}

void FrmConsArticulos::Inicializa()
{
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Inicializa"));
    t.paso([&] { TxtOculto->clear(); });
    t.paso([&] { ListView1->setFocus(); });
}

void FrmConsArticulos::disponerGrillas(bool ocultarEditor)
{
    cmn().InicializaGrids(nullptr, &consulta.MSFlexGrid2, nullptr, nullptr, txtEdit2, nullptr,
                          medidorDeFuente(font()), QStringLiteral("IR"));
    if (ocultarEditor)
        txtEdit2->hide();
}

void FrmConsArticulos::InicializaGrids()
{
    ModGlobal::Trampa t(QStringLiteral("InicializaGrids"),
                        [](const ErrorVB &e, const std::optional<QString> &r) {
                            if (e.Number == 5)
                                return int(vbIgnore);
                            return ModGlobal::ManejaError(e, ModGlobal::BotonesError, r);
                        });
    t.paso([&] { disponerGrillas(false); });
    t.paso([&] { txtEdit2->hide(); });
}

void FrmConsArticulos::Validar()
{
    for (int i : {7, 3, 8})
        CampoValida(txtFields[size_t(i)]);
}

void FrmConsArticulos::CampoValida(QLineEdit *caja)
{
    if (!caja)
        return;
    const QString tecleado = caja->text();
    QString texto = tecleado;
    const QString mensaje =
        consulta.CampoValida(caja->property("DataField").toString(), caja->property("Tag").toString(), texto);
    // A box that the validation filled itself (a draft's name loaded with its draft) keeps that text.
    if (texto != tecleado && caja->text() == tecleado)
        caja->setText(texto);
    LblDescLPrecios->setText(consulta.LblDescLPrecios);
    LblDescClasePrecio->setText(consulta.LblDescClasePrecio);
    LblDescCondicionVenta->setText(consulta.LblDescCondicionVenta);
    if (!consulta.CampoConError)
        return;
    if (!mensaje.isEmpty())
        Dialogos::MsgBox(mensaje, vbInformation, QStringLiteral("Aviso al operador..."));
    caja->setFocus();
}

void FrmConsArticulos::CmdCancelar_Click()
{
    consulta.pIdArticulo.clear();
    consulta.pDescripcion.clear();
    int cancelar = 0;
    Form_Unload(cancelar);
}

void FrmConsArticulos::AjustaColumnas()
{
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("AjustaColumnas"));
    const auto anchos = ConsArticulos::AjustaColumnasLista(double(SSTab2->width()) * TwipsPorPixelPicker);
    // Each column its share of the list, and never narrower than its title nor than the short values
    // (a price, a code, a classification) of the first rows: those are read whole. A description of
    // several words may show its start.
    const QHeaderView *cabecera = ListView1->header();
    const int margen = 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin) + 4;
    const QAbstractItemModel *modelo = ListView1->model();
    const int filas = modelo ? std::min(modelo->rowCount(), 200) : 0;
    const QFontMetrics fm = ListView1->fontMetrics();
    // An article already in the loading sheet shows its row in bold, which takes more room.
    QFont negrita = ListView1->font();
    negrita.setBold(true);
    const QFontMetrics fmNegrita(negrita);
    for (int i = 0; i < int(anchos.size()); ++i)
        t.paso([&] {
            if (i >= consulta.ListView1.CantidadColumnas())
                return;
            const QString titulo =
                modelo ? modelo->headerData(i, Qt::Horizontal).toString().trimmed() : QString();
            int ancho = std::max(int(anchos[size_t(i)] / TwipsPorPixelPicker),
                                 cabecera->fontMetrics().horizontalAdvance(titulo) + margen);
            if (ancho <= 4)
                return ListView1->setColumnWidth(i, ancho);
            for (int f = 0; f < filas; ++f) {
                const QModelIndex celda = modelo->index(f, i);
                const QString texto = celda.data().toString().trimmed();
                // A price is read whole, with its «c/iva» mark.
                if (texto.isEmpty() ||
                    (i != ConsArticulos::ColLista::Precio && texto.contains(u' ') && texto.size() > 12))
                    continue;
                const int icono =
                    celda.data(Qt::DecorationRole).isNull() ? 0 : ListView1->iconSize().width() + 6;
                // Measured as the cell draws it: the blanks that align a price take room too.
                QString dibujado = celda.data().toString();
                while (!dibujado.isEmpty() && dibujado.back().isSpace())
                    dibujado.chop(1);
                const QFontMetrics &letra = celda.data(ModeloListView::RolNegrita).toBool() ? fmNegrita : fm;
                ancho = std::max(ancho, letra.horizontalAdvance(dibujado) + margen + icono);
            }
            ListView1->setColumnWidth(i, ancho);
        });
}

void FrmConsArticulos::showEvent(QShowEvent *evento)
{
    Form_Load();
    QWidget::showEvent(evento);
    if (consulta.EsVadoza && !m_validada) {
        m_validada = true;
        Validar();
    }
}

void FrmConsArticulos::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    if (m_cargada)
        Form_Resize();
}

ClsCmnCptes &FrmConsArticulos::cmn()
{
    if (!m_cmn)
        m_cmn = std::make_unique<ClsCmnCptes>();
    return *m_cmn;
}

void FrmConsArticulos::Form_Resize()
{
    const QRect marco = frameGeometry();
    ConsArticulos::Form_Resize(m_geometria, double(marco.width()) * TwipsPorPixelPicker,
                               double(marco.height()) * TwipsPorPixelPicker, consulta.TieneSimilares,
                               chkImagenes->isChecked());
    aplicarGeometria();
    AjustaColumnas();
}

namespace {
// The thumbnail file as a picture; an empty one when it is missing or holds no picture.
QPixmap miniaturaDetalle(const QString &ruta)
{
    const QImage imagen(ruta);
    return imagen.isNull() ? QPixmap() : QPixmap::fromImage(imagen);
}
} // namespace

void FrmConsArticulos::colocarDatos()
{
    int x = lblDatos->x();
    for (QLabel *l : {lblDatos, lblMasDatos, lblMasdatos2}) {
        const int ancho = std::max(AnchoDatosDetalle / TwipsPorPixelPicker, l->sizeHint().width() + 8);
        l->setGeometry(x, l->y(), ancho, l->height());
        x += ancho;
    }
}

void FrmConsArticulos::MostrarDetalleArticulo(const QString &codigo)
{
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("MostrarDetalleArticulo"));
    t.paso([&] { txtCatcantidad->setText(QStringLiteral("1")); });
    t.paso([&] {
        TxtNotas->clear();
        lblDatos->clear();
        lblMasDatos->clear();
        lblMasdatos2->clear();
        TxtOculto->clear();
    });
    ConsArticulos::Detalle d;
    t.paso([&] { d = ConsArticulos::LeeDetalle(codigo, consulta.EsCompras, consulta.EsStock); });
    if (!d.hallado) {
        t.paso([&] { PctImagen->setPixmap(QPixmap()); });
    } else {
        t.paso([&] { TxtOculto->setText(d.TxtOculto); });
        t.paso([&] {
            if (!d.conImagen) {
                PctImagen->setPixmap(QPixmap());
                PctImagenCat->setPixmap(QPixmap());
            } else if (chkImagenes->isChecked()) {
                PctImagenCat->setVisible(true);
                PctImagenCat->setPixmap(
                    miniaturaDetalle(ConsArticulos::RutaMiniaturaDe(consulta.RutaImg, codigo, 4)));
            } else {
                PctImagen->setVisible(true);
                PctImagen->setPixmap(
                    miniaturaDetalle(ConsArticulos::RutaMiniaturaDe(consulta.RutaImg, codigo, 3)));
            }
        });
        t.paso([&] { LblDescripcion->setText(d.LblDescripcion); });
        t.paso([&] { TxtUnidad->setText(d.TxtUnidad); });
        t.paso([&] {
            TxtNotas->setPlainText(d.TxtNotas);
            lblDatos->setText(d.lblDatos);
            lblMasDatos->setText(d.lblMasDatos);
            lblMasdatos2->setText(d.lblMasdatos2);
            colocarDatos();
        });
    }
    t.paso([&] {
        const QString preparado = d.codigoPreparado.isEmpty()
                                      ? ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo)
                                      : d.codigoPreparado;
        ConsArticulos::CargarDepositosGrid(consulta.MSFlexGrid3, preparado, cmn());
    });
}

void FrmConsArticulos::MSFlexGrid2_Click()
{
    const GrillaFlex &g = consulta.MSFlexGrid2;
    if (g.Row() < 0 || g.Row() >= g.Rows() || g.Cols() < 1)
        return;
    MostrarDetalleArticulo(g.TextMatrix(g.Row(), 0));
}

void FrmConsArticulos::InicializaGridSimilares()
{
    ConsArticulos::InicializaGridSimilares(consulta.MSFlexGrid1);
}

void FrmConsArticulos::CargaArticulosSimilares(const QString &IdArticulo)
{
    QLineEdit *lista = campo(QStringLiteral("LISTA"));
    consulta.TieneSimilares = ConsArticulos::CargaArticulosSimilares(
        consulta.MSFlexGrid1, IdArticulo, consulta.jPrecio, consulta.PorcRecargo,
        lista ? lista->text() : QString(), [this] {
            consulta.TieneSimilares = true;
            Form_Resize();
        });
}
