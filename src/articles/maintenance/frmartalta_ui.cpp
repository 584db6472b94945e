#include "articles/maintenance/frmartalta_ui.h"

#include "articles/pictures/frmimgnew.h"
#include "controls/utiljix.h"
#include "platform/botones_vb.h"
#include "platform/servicios.h"
#include "platform/tozijix2.h"
#include "platform/tozijix2_campos.h"
#include "platform/tozijix2_ui.h"
#include "platform/trampa.h"
#include "startup/configuracion.h"
#include "util/configform.h"
#include "util/controles.h"
#include "util/posicion.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using Controles::RectTwips;

namespace {

constexpr int TeclaEsc = 27;
constexpr int TeclaF2 = 113;
constexpr int TeclaF5 = 116;
constexpr int TeclaF7 = 118;

// The boxes of txtFields in index order: data field, look-up table, greatest length, label.
struct CajaArtAlta {
    const char *dataField;
    const char *tag;
    int largo;
    const char *etiqueta;
};
constexpr CajaArtAlta CajasArtAlta[] = {
    {"IdArticulo", "v_ma_articulos", 25, "Codigo :"},
    {"Descripcion", "", 150, "Descripción"},
    {"Precio", "", 0, "Precio de venta...."},
    {"IdUnidad", "V_ta_unidad", 4, "Unidad Medida:"},
    {"IdRubro", "v_ta_rubros", 4, "Rubro:"},
    {"IdTipo", "v_ta_tipoArticulo", 4, "Marca"},
    {"IdFamilia", "v_ta_familias", 4, "Familia ( ** NO **)"},
    {"Costo", "", 0, "Costo......................"},
    {"Codigo", "V_MA_ARTICULOS", 25, "Codigo de Barras"},
    {"TasaIVA", "", 0, "Alicuota de IVA......"},
    {"Utl_P1", "", 0, "Utilidad"},
    {"CodigoArtProveedor", "", 25, "Artículo Proveedor"},
    {"CuentaProveedor", "vt_proveedores", 15, "Codigo Proveedor"},
    {"RutaImagen", "", 150, ""},
};

// Where each box stands in the frame (twips): the row of its label, its left and its width.
struct LugarArtAlta {
    int fila;
    int left;
    int ancho;
};
constexpr LugarArtAlta LugaresArtAlta[] = {
    {10, 4700, 2500}, {1, 1850, 5600}, {11, 1850, 1500}, {2, 1850, 700},   {3, 1850, 700},
    {4, 1850, 700},   {5, 1850, 700},  {9, 1850, 1500},  {0, 1850, 2500},  {8, 1850, 800},
    {10, 1850, 800},  {7, 1850, 2500}, {6, 1850, 1500},  {12, 1850, 5600},
};

constexpr int ArribaFilas = 300;
constexpr int AltoFila = 400;

int topFila(int fila)
{
    return ArribaFilas + fila * AltoFila + (fila > 1 ? 120 : 0); // the description box is taller
}

// A step of a row of offers on a row that does not exist fails as the object would.
void ponerTexto(QTreeWidgetItem *fila, int columna, const QString &texto)
{
    if (!fila)
        throw ErrorVB(ErroresVB::ObjectVariableNotSet, QStringLiteral("Variable de objeto no establecida"));
    fila->setText(columna, texto);
}

} // namespace

FrmArtAlta::FrmArtAlta(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmArtAlta"));
    setWindowTitle(QStringLiteral("Articulos"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Controles::aPixeles(11115), Controles::aPixeles(9390));
    crearControles();
}

FrmArtAlta::~FrmArtAlta()
{
    if (m_cargado && !m_descargado)
        Form_Unload();
}

void FrmArtAlta::crearControles()
{
    UtilJix1 = new UtilJix(this);
    UtilJix1->setObjectName(QStringLiteral("UtilJix1"));
    UtilJix1->setGeometry(RectTwips(0, 0, 11115, 900));
    UtilJix1->Horizontal(true);
    UtilJix1->ItemHeight(600);
    UtilJix1->IconSize(630);
    UtilJix1->Estilo(1);
    UtilJix1->NormalBackColor(13404768);
    UtilJix1->ActiveBackColor(11161108);
    UtilJix1->ActiveBarColor(16108970);
    connect(UtilJix1, &UtilJix::click, this, [this](QString &BTag) { UtilJix1_click(BTag); });

    const auto etiqueta = [](QWidget *padre, const char *nombre, const QString &texto, QRect lugar) {
        auto *l = new QLabel(texto, padre);
        l->setObjectName(QLatin1String(nombre));
        l->setGeometry(lugar);
        return l;
    };
    Label1 = etiqueta(this, "Label1",
                      QStringLiteral("Articulo inexistente...! - Opcion Alta Directa por Codigo de Barra"),
                      RectTwips(120, 960, 7700, 375));
    Label1->setStyleSheet(QStringLiteral("background:#404040; color:white; font: bold 12pt \"Calibri\";"));
    Label3 = etiqueta(this, "Label3", QStringLiteral("Pulse ESC para cerrar esta pantalla. "),
                      RectTwips(7950, 1000, 3000, 300));

    FramAlta = new QGroupBox(this);
    FramAlta->setObjectName(QStringLiteral("FramAlta"));
    FramAlta->setGeometry(RectTwips(120, 1380, 7700, 6150));

    for (std::size_t i = 0; i < std::size(CajasArtAlta); ++i) {
        const CajaArtAlta &c = CajasArtAlta[i];
        const LugarArtAlta &l = LugaresArtAlta[i];
        auto *caja = new QLineEdit(FramAlta);
        caja->setObjectName(QStringLiteral("txtFields"));
        ToziJix2::FijaIndiceDeControl(caja, int(i));
        caja->setProperty("DataField", QString::fromLatin1(c.dataField));
        caja->setProperty("Tag", QString::fromLatin1(c.tag));
        if (c.largo > 0)
            caja->setMaxLength(c.largo);
        caja->setGeometry(RectTwips(l.left, topFila(l.fila), l.ancho, i == Descripcion ? 435 : 315));
        caja->installEventFilter(this);
        txtFields.push_back(caja);
        if (*c.etiqueta) {
            const int left = i == IdArticulo ? 3700 : 120;
            auto *e = etiqueta(FramAlta,
                               i == Codigo   ? "Label9"
                               : i == Utl_P1 ? "lbRubro"
                                             : "lblCampo",
                               QString::fromUtf8(c.etiqueta), RectTwips(left, topFila(l.fila), 1700, 315));
            if (i == Codigo) {
                Label9 = e;
                QFont f = e->font();
                f.setBold(true);
                e->setFont(f);
            } else if (i == Utl_P1) {
                lbRubro4 = e;
                ToziJix2::FijaIndiceDeControl(e, 4);
            }
        }
    }
    QFont negrita = txtFields[Descripcion]->font();
    negrita.setBold(true);
    txtFields[Descripcion]->setFont(negrita);
    txtFields[Precio]->setFont(negrita);
    txtFields[TasaIVA]->setAlignment(Qt::AlignRight);
    txtFields[CodigoArtProveedor]->setToolTip(
        QStringLiteral("Este es el codigo de articulo que utiliza el proveedor"));
    // Shown by the blank form in retail mode; the family is not used.
    txtFields[Precio]->hide();
    txtFields[Utl_P1]->hide();
    lbRubro4->hide();
    txtFields[IdFamilia]->hide();
    txtFields[IdFamilia]->setEnabled(false);
    txtFields[RutaImagen]->hide();
    for (QLabel *e : FramAlta->findChildren<QLabel *>(QStringLiteral("lblCampo")))
        if (e->text().startsWith(QLatin1String("Familia")))
            e->hide();

    // The descriptions beside the classification codes and the supplier's name.
    struct CajaDescripcion {
        Campo junto;
        const char *dataField;
        const char *tip;
    };
    const CajaDescripcion descripciones[] = {
        {IdRubro, "IdRubro", "Ingrese la descripcion del rubro"},
        {IdTipo, "idTipo", "Ingrese la descripcion de la Marca"},
        {IdUnidad, "IdUnidad", "Ingrese la descripcion de la Unidad de Medida"},
        {IdFamilia, "idFamilia", ""},
    };
    for (std::size_t i = 0; i < std::size(descripciones); ++i) {
        const CajaDescripcion &d = descripciones[i];
        const int top = topFila(LugaresArtAlta[d.junto].fila);
        auto *caja = new QLineEdit(FramAlta);
        caja->setObjectName(QStringLiteral("TxtDesc"));
        ToziJix2::FijaIndiceDeControl(caja, int(i));
        caja->setProperty("DataField", QString::fromLatin1(d.dataField));
        caja->setProperty("Tag", QStringLiteral("Descripcion"));
        caja->setToolTip(QString::fromLatin1(d.tip));
        caja->setGeometry(RectTwips(2650, top, 4800, 315));
        caja->installEventFilter(this);
        TxtDesc.push_back(caja);
        auto *l = etiqueta(FramAlta, "lblDesc", QString(), RectTwips(2650, top, 4800, 315));
        ToziJix2::FijaIndiceDeControl(l, int(i));
        l->setProperty("DataField", QString::fromLatin1(d.dataField));
        l->hide();
        lblDesc.push_back(l);
    }
    TxtDesc[3]->hide();
    auto *proveedor = etiqueta(FramAlta, "lblDesc", QString(),
                               RectTwips(3450, topFila(LugaresArtAlta[CuentaProveedor].fila), 4000, 315));
    ToziJix2::FijaIndiceDeControl(proveedor, 4);
    proveedor->setProperty("DataField", QStringLiteral("CuentaProveedor"));
    proveedor->setProperty("Tag", QStringLiteral("RazonSocial"));
    proveedor->setEnabled(false);
    lblDesc.push_back(proveedor);

    const int filaIva = topFila(LugaresArtAlta[TasaIVA].fila);
    for (int i = 0; i < 2; ++i) {
        auto *porciento =
            etiqueta(FramAlta, "Label6", QStringLiteral("%"),
                     RectTwips(2700, topFila(LugaresArtAlta[i == 0 ? TasaIVA : Utl_P1].fila), 200, 315));
        ToziJix2::FijaIndiceDeControl(porciento, i);
    }
    const char *const casillas[][2] = {{"Exento de IVA", "Exento"}, {"Producto para Balanza", "Pesable"}};
    for (int i = 0; i < 2; ++i) {
        auto *c = new QCheckBox(QString::fromLatin1(casillas[i][0]), FramAlta);
        c->setObjectName(QStringLiteral("ChkFields"));
        ToziJix2::FijaIndiceDeControl(c, i);
        c->setProperty("DataField", QString::fromLatin1(casillas[i][1]));
        c->setGeometry(RectTwips(3200 + i * 2000, filaIva, 1950, 315));
        c->installEventFilter(this);
        ChkFields.push_back(c);
    }
    lblPreciosIva =
        etiqueta(FramAlta, "lblPreciosIva", QStringLiteral("El precios de Venta informado incluye IVA"),
                 RectTwips(3500, topFila(LugaresArtAlta[Precio].fila), 3950, 315));
    lblPreciosIva->setFrameShape(QFrame::Box);
    lblPreciosIva->hide();

    Label2 =
        etiqueta(FramAlta, "Label2",
                 QStringLiteral("Puede obtener los datos desde la base de codigos de barra (F7) o completar "
                                "los datos y pulsar F2 para dar de alta el producto desde esta misma "
                                "pantalla. El Rubro unidad y Marca pueden ser cambiados."),
                 RectTwips(120, 5160, 4100, 900));
    Label2->setWordWrap(true);
    CmdMaestro = new QPushButton(QStringLiteral("[F7] Obtener de Base Maestra"), FramAlta);
    CmdMaestro->setObjectName(QStringLiteral("CmdMaestro"));
    CmdMaestro->setGeometry(RectTwips(4350, 5160, 3100, 375));
    connect(CmdMaestro, &QPushButton::clicked, this, [this] { CmdMaestro_Click(); });
    LblLista = etiqueta(FramAlta, "LblLista", QStringLiteral("LISTA:"), RectTwips(4350, 5580, 3100, 255));
    LblProceso = etiqueta(FramAlta, "LblProceso", QString(), RectTwips(4350, 5850, 3100, 255));
    LblProceso->setFrameShape(QFrame::Box);
    LblProceso->setAlignment(Qt::AlignCenter);

    // The picture and the options, on the right.
    lblMensaje = etiqueta(this, "lblMensaje", QString(), RectTwips(7950, 1380, 3000, 255));
    PicLogo = new CajaImagenAjustada(this);
    PicLogo->setObjectName(QStringLiteral("PicLogo"));
    PicLogo->setGeometry(RectTwips(7950, 1680, 2655, 2535));
    const auto opcion = [this](const char *nombre, const QString &texto, int top) {
        auto *c = new QCheckBox(texto, this);
        c->setObjectName(QLatin1String(nombre));
        c->setGeometry(RectTwips(7950, top, 3000, 315));
        c->installEventFilter(this);
        return c;
    };
    ChkBaseMaestra = opcion("ChkBaseMaestra", QStringLiteral("Buscar en Base Maestra"), 4400);
    ChkBuscarImagen = opcion("ChkBuscarImagen", QStringLiteral("Descargar imagen "), 4760);
    ChkOrdenDP = opcion("ChkOrdenDP", QStringLiteral("Descripcion y precio"), 5120);
    ChkControlPrecios = opcion("ChkControlPrecios", QStringLiteral("Modo control de precio. "), 5480);
    ChkControlPrecios->setToolTip(QStringLiteral("solo pide codigo de barra"));
    ChkLimpiar = opcion("ChkLimpiar", QStringLiteral("&Mantener valores al grabar"), 5840);
    for (QCheckBox *c : {ChkBaseMaestra, ChkBuscarImagen, ChkOrdenDP, ChkControlPrecios})
        connect(c, &QCheckBox::clicked, this, [this, c] { guardarOpcion(c); });
    connect(ChkLimpiar, &QCheckBox::clicked, this, [this] {
        auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ChkLimpiar_Click"));
        t.paso([&] { ArticuloAlta::GrabaMantenerValores(ChkLimpiar->isChecked() ? 1 : 0); });
    });

    // The reference offers, at the bottom.
    Label5 =
        etiqueta(this, "Label5", QStringLiteral("PRECIOS DE REFERENCIA"), RectTwips(120, 7580, 10875, 255));
    Label5->setStyleSheet(QStringLiteral("background:black; color:white; font-weight:bold;"));
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setHeaderLabels({QStringLiteral("Comencio"), QStringLiteral("Fecha"), QStringLiteral("Precio"),
                                QStringLiteral("Cantidad Disponible"), QStringLiteral("Disponible"),
                                QStringLiteral(" URL")});
    ListView1->setGeometry(RectTwips(120, 7860, 10875, 1050));
    Label4_2 = etiqueta(this, "Label4", QStringLiteral("<Haga doble click en un item para abrir la oferta>"),
                        RectTwips(120, 8940, 10875, 255));
    ToziJix2::FijaIndiceDeControl(Label4_2, 2);

    // The hidden buttons that carry the keyboard commands.
    const auto oculto = [this](const char *nombre, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        b->hide();
        return b;
    };
    CmdAlta = oculto("CmdAlta", QStringLiteral("[F2] Grabar"));
    CmdCancelar = oculto("CmdCancelar", QStringLiteral("[ESC] Cancelar"));
    CmdConsultar = oculto("CmdConsultar", QStringLiteral("[F5] Consultar"));
    CmdConsultar->setProperty("Tag", QStringLiteral("V_MA_ARTICULOS"));
    connect(CmdAlta, &QPushButton::clicked, this, [this] { CmdAlta_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
    connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
    CmdMaestro->setAutoDefault(false);
}

QLineEdit *FrmArtAlta::campo(const QString &DataField) const
{
    QStringList campos;
    for (const QLineEdit *c : txtFields)
        campos << Controles::DataFieldDe(c);
    const int i = ToziJix2::BuscaCampo(DataField, campos);
    return i < 0 ? nullptr : txtFields[std::size_t(i)];
}

QString FrmArtAlta::txtfields8() const
{
    return txtFields[Codigo]->text();
}

void FrmArtAlta::setTxtfields8(const QString &codigo)
{
    if (!m_cargado)
        Form_Load();
    txtFields[Codigo]->setText(codigo);
}

void FrmArtAlta::Form_Load()
{
    m_cargado = true;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Load"));
    t.paso([&] {
        if (DesdeConsulta)
            Label1->hide();
    });
    t.paso([&] { Inicializa(); });
    t.paso([&] { cargarbotones(); });
    t.paso([&] { CarpetaImagenes = ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed(); });
    t.paso([&] {
        ChkBaseMaestra->setChecked(!ModGlobal::Cfg(QStringLiteral("WSArticulos")).trimmed().isEmpty());
    });
    t.paso([&] { ChkLimpiar->setChecked(ArticuloAlta::LeeMantenerValores() != 0); });
    t.paso([&] {
        LargoCodigoBalanza = ArticuloAlta::LargoCodigoBalanza(ModGlobal::Cfg(QStringLiteral("TIPOEAN")));
    });
    t.paso([&] { ToziJix2::PreparaFormulario(this); });
}

void FrmArtAlta::Form_Activate()
{
    for (const QCheckBox *c : {ChkBuscarImagen, ChkBaseMaestra, ChkOrdenDP, ChkControlPrecios}) {
        auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Activate"));
        t.paso([&] { ModGlobal::RecuperaConfigForm(this, QString(), c->objectName()); });
    }
}

void FrmArtAlta::Form_Unload()
{
    m_descargado = true;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Form_Unload"));
    t.paso([&] { ModGlobal::GuardaConfigForm(this, QString(), QString(), false); });
    t.paso([&] { ArticuloAlta::GrabaMantenerValores(ChkLimpiar->isChecked() ? 1 : 0); });
}

void FrmArtAlta::guardarOpcion(const QCheckBox *opcion)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(opcion->objectName() + QStringLiteral("_Click"));
    t.paso([&] { ModGlobal::GuardaConfigForm(this, QString(), opcion->objectName(), false); });
}

void FrmArtAlta::Inicializa()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("Inicializa"));
    t.paso([&] { ModoRetail = ArticuloAlta::AjusteSI(QStringLiteral("RETAIL")); });
    t.paso([&] {
        if (ChkLimpiar->isChecked()) {
            txtFields[IdArticulo]->clear();
            return;
        }
        for (QLineEdit *c : txtFields)
            c->clear();
        for (QLineEdit *c : TxtDesc)
            c->clear();
    });
    t.paso([&] {
        txtFields[Codigo]->selectAll();
        txtFields[Codigo]->setFocus();
    });
    t.paso([&] {
        imglogo = QImage();
        PicLogo->Cls();
    });
    t.paso([&] {
        MaestroConIva = ArticuloAlta::AjusteSI(QStringLiteral("MaestroArticuloConIva"));
        lblPreciosIva->setVisible(MaestroConIva);
    });
    t.paso([&] {
        if (!ModoRetail)
            return;
        txtFields[Precio]->setEnabled(true);
        txtFields[Precio]->show();
        txtFields[Utl_P1]->show();
        lbRubro4->show();
        lblPreciosIva->show();
    });
    t.paso([&] { pIdLista.clear(); });
    t.paso([&] { ArticuloAlta::LeeAlicuotaIVADefecto(); });
    t.paso([&] {
        const ArticuloAlta::ListaVenta l = ArticuloAlta::ListaDelBlanco();
        pIdLista = l.pIdLista;
        LblLista->setText(l.LblLista);
    });
    t.paso([&] { txtFields[TasaIVA]->setText(ArticuloAlta::AlicuotaIVADefecto.texto()); });
    t.paso([&] {
        for (int i = 0; i < 3; ++i)
            TxtDesc[std::size_t(i)]->clear();
        for (QCheckBox *c : ChkFields)
            c->setChecked(false);
    });
    t.paso([&] {
        LblProceso->setStyleSheet(QStringLiteral("background:white;"));
        LblProceso->clear();
    });
    Grabando = false;
    UltimoPrecio = UltimoCosto = UltimaUtilidad = Moneda();
}

void FrmArtAlta::cargarbotones()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("cargarbotones"));
    t.paso([&] { UtilJix1->ClearItems(); });
    t.paso([&] {
        UtilJix1->AddItem(QStringLiteral("CONSULTAR"), QStringLiteral("Consultar"),
                          QStringLiteral("F5 Consultar"));
    });
    t.paso([&] {
        UtilJix1->AddItem(QStringLiteral("CANCELAR"), QStringLiteral("Cancelar"),
                          QStringLiteral("ESC Cancelar"));
    });
    t.paso([&] {
        UtilJix1->AddItem(QStringLiteral("GRABAR"), QStringLiteral("Grabar"), QStringLiteral("F2 Grabar"));
    });
}

void FrmArtAlta::UtilJix1_click(const QString &key)
{
    const QString k = key.toUpper();
    if (k == QLatin1String("CONSULTAR"))
        CmdConsultar_Click();
    else if (k == QLatin1String("GRABAR"))
        CmdAlta_Click();
    else if (k == QLatin1String("CANCELAR"))
        cmdCancelar_Click();
}

bool FrmArtAlta::Form_KeyDown(int KeyCode, int Shift)
{
    (void)Shift;
    switch (KeyCode) {
    case TeclaF2:
        CmdAlta_Click();
        return true;
    case TeclaEsc:
        cmdCancelar_Click();
        return true;
    case TeclaF7:
        CmdMaestro_Click();
        return true;
    case TeclaF5:
        CmdConsultar_Click();
        return true;
    default:
        return false;
    }
}

void FrmArtAlta::CmdAlta_Click()
{
    Grabando = true;
    if (!txtFields[Descripcion]->text().trimmed().isEmpty() && AltaArticulos()) {
        pAceptar = true;
        const QString guardado = CodArtNuevo;
        Inicializa();
        CodArtNuevo = guardado.trimmed();
        LblProceso->setStyleSheet(QStringLiteral("background:white;"));
        LblProceso->setText(QStringLiteral("Se ha grabado correctamente el articulo ") + CodArtNuevo);
    }
    if (!DesdeConsulta)
        hide();
}

bool FrmArtAlta::AltaArticulos()
{
    Servicios::avisoNoImplementada();
    return false;
}

void FrmArtAlta::cmdCancelar_Click()
{
    pAceptar = false;
    hide();
    if (!m_descargado)
        Form_Unload();
}

void FrmArtAlta::CmdMaestro_Click()
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CmdMaestro_Click"));
    QString codigo;
    t.paso([&] { codigo = txtFields[Codigo]->text(); });
    t.paso([&] { Inicializa(); });
    t.paso([&] { txtFields[Codigo]->setText(codigo); });
}

void FrmArtAlta::CmdConsultar_Click()
{
}

QString FrmArtAlta::PonerCodigo()
{
    txtFields[IdArticulo]->setText(CodArtNuevo.trimmed());
    CodArtNuevo.clear();
    return QString();
}

void FrmArtAlta::CalcularPrecioUtilidad(const QString &campoCambiado, const QString &nuevoTexto,
                                        bool recalcularPrecio)
{
    (void)nuevoTexto; // only the boxes count
    ArticuloAlta::CajasPrecio cajas;
    cajas.Costo = txtFields[Costo]->text();
    cajas.Precio = txtFields[Precio]->text();
    cajas.Utl_P1 = txtFields[Utl_P1]->text();
    cajas.TasaIVA = txtFields[TasaIVA]->text();
    cajas.Exento = ChkFields[0]->isChecked();
    cajas.MaestroConIva = MaestroConIva;
    const ArticuloAlta::ResultadoPrecio r = ArticuloAlta::CalcularPrecioUtilidad(
        campoCambiado, cajas, recalcularPrecio, UltimoPrecio, UltimaUtilidad);
    if (r.Precio)
        txtFields[Precio]->setText(*r.Precio);
    if (r.Utl_P1)
        txtFields[Utl_P1]->setText(*r.Utl_P1);
}

void FrmArtAlta::AddGetPriceListItem(QTreeWidget *lista, const ArticuloAlta::OfertaReferencia &oferta)
{
    ModGlobal::TrampaErrores t(
        QStringLiteral("AddGetPriceListItem"), [](const ErrorVB &e, const std::optional<QString> &rutina) {
            return ToziJix2::DialogoError(e, vbAbortRetryIgnore + vbCritical, rutina.value_or(QString()));
        });
    QTreeWidgetItem *fila = nullptr;
    t.paso([&] {
        if (!lista)
            throw ErrorVB(ErroresVB::ObjectVariableNotSet,
                          QStringLiteral("Variable de objeto no establecida"));
        fila = new QTreeWidgetItem(lista);
        fila->setText(0, oferta.Comercio);
    });
    t.paso([&] { ponerTexto(fila, 1, ArticuloAlta::TextoFechaOferta(oferta.Fecha)); });
    t.paso([&] { ponerTexto(fila, 2, ArticuloAlta::TextoPrecioOferta(oferta.Precio)); });
    t.paso([&] { ponerTexto(fila, 3, QString::number(oferta.CantidadDisponible)); });
    t.paso([&] { ponerTexto(fila, 4, ArticuloAlta::TextoDisponible(oferta.Disponible)); });
    t.paso([&] { ponerTexto(fila, 5, oferta.URL); });
}

bool FrmArtAlta::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *e = static_cast<QKeyEvent *>(evento);
        if (Form_KeyDown(UtilJix::codigoDeTecla(e->key()), Controles::EstadoShift(e)))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmArtAlta::keyPressEvent(QKeyEvent *evento)
{
    if (Form_KeyDown(UtilJix::codigoDeTecla(evento->key()), Controles::EstadoShift(evento)))
        return;
    // Enter belongs to the boxes: no default button.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(evento);
}

void FrmArtAlta::closeEvent(QCloseEvent *evento)
{
    if (!m_descargado)
        Form_Unload();
    QDialog::closeEvent(evento);
}

void FrmArtAlta::showEvent(QShowEvent *evento)
{
    if (!m_cargado)
        Form_Load();
    QDialog::showEvent(evento);
}

void FrmArtAlta::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QDialog::changeEvent(evento);
}
