#include "articles/picker/frmconsarticulos.h"

#include "document/grilla/grilla_flex_vista.h"
#include "document/servicios/clscmncptes.h"
#include "startup/arranque.h"
#include "startup/barra_estado_ui.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/estilos.h"
#include "util/listview_reporte.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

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
const QString RutaImagenesDefecto = QStringLiteral("Imagenes\\ImagenesWeb\\");
} // namespace

FrmConsArticulos::Entorno FrmConsArticulos::Entorno::Programa()
{
    Entorno e;
    e.IniciarAplicacion = [] {
        QString cadena;
        ModGlobal::IniciarAplicacion(false, QString(), cadena, 3);
    };
    return e;
}

FrmConsArticulos::FrmConsArticulos(QWidget *parent, Entorno entorno)
    : QWidget(parent, Qt::Window), m_entorno(std::move(entorno))
{
    setObjectName(QStringLiteral("FrmConsArticulos"));
    setWindowTitle(m_caption);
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
    ListView1->setIconos([this](int indice) -> QIcon {
        if (consulta.listaCatalogo())
            return QIcon(ImageArticulos.imagen(indice));
        return style()->standardIcon(indice == ConsArticulos::IconoEnBorrador ? QStyle::SP_DialogApplyButton
                                                                              : QStyle::SP_FileIcon);
    });
    MSFlexGrid2->setGrilla(&consulta.MSFlexGrid2);
}

FrmConsArticulos::~FrmConsArticulos() = default;

void FrmConsArticulos::crearControles()
{
    auto *principal = new QVBoxLayout(this);
    auto boton = [this](const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        return b;
    };
    auto caja = [this](const char *dataField, const QString &etiqueta, int largo = 0) {
        auto *c = new QLineEdit(this);
        c->setProperty("DataField", QString::fromLatin1(dataField));
        c->setAccessibleName(etiqueta);
        if (largo > 0)
            c->setMaxLength(largo);
        return c;
    };
    txtFields.assign(12, nullptr);
    txtFields[7] = caja("LISTA", QStringLiteral("Lista de Precios"), 4);
    txtFields[7]->setProperty("Tag", QStringLiteral("V_MA_PRECIOSCAB"));
    txtFields[7]->setToolTip(QStringLiteral("Si no informa la lista, se toma el Maestro de Articulos"));
    txtFields[3] = caja("CLASE", QStringLiteral("Clase de Precio"));
    txtFields[8] = caja("CVENTA", QStringLiteral("Cond. de Venta:"));
    txtFields[8]->setProperty("Tag", QStringLiteral("V_TA_Cpra_Vta"));
    for (int i : {7, 3, 8})
        txtFields[size_t(i)]->setText(QStringLiteral("1"));

    auto *arriba = new QHBoxLayout;
    for (int i : {7, 3, 8}) {
        arriba->addWidget(new QLabel(txtFields[size_t(i)]->accessibleName(), this));
        arriba->addWidget(txtFields[size_t(i)]);
    }
    CmdAceptaCierra = boton("CmdAceptaCierra", QStringLiteral("F2-Aceptar y Cerrar"));
    CmdAceptaCierra->setToolTip(QStringLiteral("Acepta y Cierra"));
    cmdDescargar = boton("cmdDescargar", QStringLiteral("Descargar Imagenes"));
    CmdConsultar = boton("CmdConsultar", QStringLiteral("F5 C&onsulta"));
    CmdExpExcel = boton("CmdExpExcel", QStringLiteral("&Exportar Excel"));
    CmdExpExcel->setToolTip(QStringLiteral("Exportar a Excel"));
    CmdCancelar = boton("CmdCancelar", QStringLiteral("&Cerrar"));
    chkImagenes = new QCheckBox(QStringLiteral("Modo catálogo"), this);
    chkImagenes->setObjectName(QStringLiteral("chkImagenes"));
    cmdAsignarImagenes = boton("cmdAsignarImagenes", QStringLiteral("Avanzado"));
    cmdAsignarImagenes->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{chkImagenes, CmdConsultar, cmdDescargar, CmdExpExcel,
                                                       CmdAceptaCierra, CmdCancelar})
        arriba->addWidget(w);
    principal->addLayout(arriba);

    auto *busquedas = new QHBoxLayout;
    FrmBC = new QGroupBox(QStringLiteral("Codigo de barra"), this);
    TxtBarCode = new QLineEdit(FrmBC);
    TxtBarCode->setObjectName(QStringLiteral("TxtBarCode"));
    TxtBarCode->setToolTip(QStringLiteral("Ingrese el texto a buscar y pulse enter"));
    (new QHBoxLayout(FrmBC))->addWidget(TxtBarCode);
    FrmBuscar = new QGroupBox(QStringLiteral("Busqueda Rápida por Descripción"), this);
    TxtBusqueda = new QLineEdit(FrmBuscar);
    CmdAceptarBusqueda = new QPushButton(QStringLiteral("OK"), FrmBuscar);
    CmdCerrarBusqueda = new QPushButton(QStringLiteral("X"), FrmBuscar);
    auto *lb = new QHBoxLayout(FrmBuscar);
    lb->addWidget(TxtBusqueda);
    lb->addWidget(CmdAceptarBusqueda);
    lb->addWidget(CmdCerrarBusqueda);
    busquedas->addWidget(FrmBC);
    busquedas->addWidget(FrmBuscar);
    principal->addLayout(busquedas);

    auto *centro = new QHBoxLayout;
    auto *izquierda = new QVBoxLayout;
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    TreeView1 = new QTreeWidget(SSTab1);
    TreeView2 = new QTreeWidget(SSTab1);
    TreeView1->setHeaderHidden(true);
    TreeView2->setHeaderHidden(true);
    SSTab1->addTab(TreeView1, QStringLiteral("&Rubros"));
    SSTab1->addTab(TreeView2, QStringLiteral("&Familias"));
    izquierda->addWidget(SSTab1);
    FrmFiltros = new QGroupBox(QStringLiteral("Filtros Avanzados"), this);
    auto *lf = new QVBoxLayout(FrmFiltros);
    OptSearch = {new QRadioButton(QStringLiteral("Comien&za Con"), FrmFiltros),
                 new QRadioButton(QStringLiteral("C&ontiene"), FrmFiltros)};
    for (QRadioButton *o : OptSearch)
        lf->addWidget(o);
    CmdBuscar = new QPushButton(QStringLiteral("[F5] &Buscar >>>"), FrmFiltros);
    lf->addWidget(CmdBuscar);
    izquierda->addWidget(FrmFiltros);
    centro->addLayout(izquierda, 1);

    auto *derecha = new QVBoxLayout;
    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto *articulos = new QWidget(SSTab2);
    auto *la = new QHBoxLayout(articulos);
    frmImgCatalogo = new QGroupBox(QStringLiteral("Vista catálogo"), articulos);
    frmImgCatalogo->hide();
    ListView1 = new ListViewReporte(articulos);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    FrmCantidad = new QGroupBox(articulos);
    FrmCantidad->hide();
    la->addWidget(frmImgCatalogo);
    la->addWidget(ListView1, 1);
    SSTab2->addTab(articulos, QStringLiteral("Artículos"));
    auto *borrador = new QWidget(SSTab2);
    auto *lbo = new QVBoxLayout(borrador);
    MSFlexGrid2 = new GrillaFlexVista(borrador);
    MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
    txtEdit2 = new QLineEdit(MSFlexGrid2->viewport());
    txtEdit2->setObjectName(QStringLiteral("txtEdit2"));
    txtEdit2->hide();
    lbo->addWidget(MSFlexGrid2, 1);
    txtFields[9] = caja("NOMBRE", QStringLiteral("Nombre borrador"), 50);
    txtFields[10] = caja("DETALLE", QStringLiteral("Observaciones"), 50);
    auto *lpie = new QHBoxLayout;
    for (int i : {9, 10}) {
        txtFields[size_t(i)]->setParent(borrador);
        lpie->addWidget(new QLabel(txtFields[size_t(i)]->accessibleName(), borrador));
        lpie->addWidget(txtFields[size_t(i)]);
    }
    lbo->addLayout(lpie);
    SSTab2->addTab(borrador, QStringLiteral("Borrador "));
    derecha->addWidget(SSTab2, 3);
    LblSimilares = new QLabel(QStringLiteral("Articulos Similares"), this);
    LblSimilares->hide();
    MSFlexGrid1 = new GrillaFlexVista(this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->hide();
    derecha->addWidget(LblSimilares);
    derecha->addWidget(MSFlexGrid1);
    FrmDetalle = new QGroupBox(this);
    FrmDetalle->setObjectName(QStringLiteral("FrmDetalle"));
    auto *ld = new QHBoxLayout(FrmDetalle);
    TxtNotas = new QPlainTextEdit(FrmDetalle);
    TxtNotas->setReadOnly(true);
    TxtOculto = new QLineEdit(FrmDetalle);
    TxtOculto->hide();
    ld->addWidget(TxtNotas);
    derecha->addWidget(FrmDetalle, 1);
    centro->addLayout(derecha, 4);
    principal->addLayout(centro, 1);

    sbStatusBar = new BarraEstadoVentana(this);
    principal->addWidget(sbStatusBar);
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
    t.paso([&] { AjustaColumnas(); });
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
    if (!m_cmn)
        m_cmn = std::make_unique<ClsCmnCptes>();
    m_cmn->InicializaGrids(nullptr, &consulta.MSFlexGrid2, nullptr, nullptr, txtEdit2, nullptr,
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
}

void FrmConsArticulos::CmdCancelar_Click()
{
    consulta.pIdArticulo.clear();
    consulta.pDescripcion.clear();
    int cancelar = 0;
    Form_Unload(cancelar);
}

void FrmConsArticulos::Form_Unload(int &)
{
}

void FrmConsArticulos::AjustaColumnas()
{
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("AjustaColumnas"));
    const auto anchos = ConsArticulos::AjustaColumnasLista(double(SSTab2->width()) * TwipsPorPixelPicker);
    for (int i = 0; i < int(anchos.size()); ++i)
        t.paso([&] {
            if (i < consulta.ListView1.CantidadColumnas())
                ListView1->setColumnWidth(i, int(anchos[size_t(i)] / TwipsPorPixelPicker));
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
        AjustaColumnas();
}
