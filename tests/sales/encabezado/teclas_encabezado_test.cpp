// Header field and editor keys, the last-prices list, the type combo's keys and click, the header
// commands, the article search mode and the customer from the taxpayer register.
#include "sales/encabezado/comandos_encabezado.h"
#include "sales/encabezado/teclas_encabezado.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/errorvb.h"
#include "platform/ini.h"
#include "platform/ui/botones_vb.h"
#include "sales/arranque/menu_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QTemporaryDir>

namespace {

using namespace Ventas;

class Teclas : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.CampoValida = [this](int i) {
            validados << i;
            if (rechazar)
                estado.mHayError = true;
        };
        t.PasaFoco = [this](int i, int tecla) { movidos << QStringLiteral("%1:%2").arg(i).arg(tecla); };
        t.CodigoAnterior = [this](const QString &texto) { anterior = texto; };
        campo("NUMERO") = QStringLiteral("00000012");
    }
    QString &campo(const char *dataField) { return estado.txtfields[std::size_t(indice(dataField))].Text; }
    int indice(const char *dataField) const { return estado.IndiceCampo(QLatin1String(dataField)); }
    void enter(int i)
    {
        std::int16_t k = 13;
        t.txtfields_KeyDown(i, k, 0);
    }
    void salir(int i)
    {
        bool cancel = true;
        t.txtfields_Validate(i, cancel);
        EXPECT_FALSE(cancel);
    }
    EstadoVentas estado;
    TeclasEncabezado t{estado};
    QList<int> validados;
    QStringList movidos;
    QString anterior;
    bool rechazar = false;
};

TEST_F(Teclas, EnterValidaYAvanzaSalvoRechazoDocumentoOCuentaVacia)
{
    const int lista = indice("IDLISTA");
    campo("IDLISTA") = QStringLiteral("1");
    t.txtfields_GotFocus(lista);
    enter(lista);
    EXPECT_EQ(validados, QList<int>{lista});
    EXPECT_EQ(movidos, QStringList{QStringLiteral("%1:13").arg(lista)});
    EXPECT_EQ(anterior, QStringLiteral("1"));
    // Leaving right after Enter does not validate again.
    salir(lista);
    EXPECT_EQ(validados.size(), 1);

    // Refused: the focus stays, and clicking elsewhere does not validate it a second time.
    validados.clear();
    movidos.clear();
    rechazar = true;
    t.txtfields_GotFocus(lista);
    enter(lista);
    salir(lista);
    EXPECT_EQ(validados, QList<int>{lista});
    EXPECT_TRUE(movidos.isEmpty());

    // Validated, but never moved by itself: DOCUMENTONUMERO, and CUENTA while empty.
    rechazar = false;
    validados.clear();
    const int doc = indice("DOCUMENTONUMERO"), cuenta = indice("CUENTA");
    campo("DOCUMENTONUMERO") = QStringLiteral("20123456789");
    enter(doc);
    campo("CUENTA") = QStringLiteral("   ");
    enter(cuenta);
    EXPECT_EQ(validados, (QList<int>{doc, cuenta}));
    EXPECT_TRUE(movidos.isEmpty());
    campo("CUENTA") = QStringLiteral("C1");
    enter(cuenta);
    EXPECT_EQ(movidos, QStringList{QStringLiteral("0:13")});

    // Down confirms as Enter does; a letter only notes the text before the key.
    movidos.clear();
    validados.clear();
    std::int16_t abajo = 40, letra = 65;
    campo("IDLISTA") = QStringLiteral("2");
    t.txtfields_KeyDown(lista, letra, 0);
    EXPECT_TRUE(validados.isEmpty());
    EXPECT_EQ(anterior, QStringLiteral("2"));
    t.txtfields_KeyDown(lista, abajo, 0);
    EXPECT_EQ(movidos, QStringList{QStringLiteral("%1:40").arg(lista)});
}

TEST_F(Teclas, SalirValidaUnaVezPorFocoConNumeroYTexto)
{
    const int lista = indice("IDLISTA");
    // Never focused: no pending mark.
    campo("IDLISTA") = QStringLiteral("1");
    salir(lista);
    EXPECT_TRUE(validados.isEmpty());

    struct Caso {
        const char *numero, *texto;
        bool valida;
    } casos[] = {{"", "1", false}, {"12", " ", false}, {"12", "1", true}};
    for (const Caso &c : casos) {
        validados.clear();
        campo("NUMERO") = QLatin1String(c.numero);
        campo("IDLISTA") = QLatin1String(c.texto);
        t.txtfields_GotFocus(lista);
        salir(lista);
        salir(lista); // a second leave in the same focus
        EXPECT_EQ(validados.size(), c.valida ? 1 : 0) << c.numero << "/" << c.texto;
    }
}

TEST_F(Teclas, FiltroDeTeclasDosVecesSalvoObservacionesYEnterDescartado)
{
    estado.txtfields.push_back({QStringLiteral("obsInternas"), QString(), 0, QString(), true, QString()});
    const int obs = int(estado.txtfields.size()) - 1;
    QList<int> filtradas;
    t.FiltraTecla = [&](int, int &tecla) {
        filtradas << tecla;
        if (tecla == int('-'))
            tecla = int('/');
    };
    struct Caso {
        int campo;
        std::int16_t tecla, queda;
        int pasadas;
    } casos[] = {{0, 'a', 'a', 2}, {obs, 'a', 'a', 1}, {0, 13, 0, 2}, {obs, 13, 0, 1}, {0, '-', '/', 2}};
    for (const Caso &c : casos) {
        filtradas.clear();
        std::int16_t k = c.tecla;
        t.txtfields_KeyPress(c.campo, k);
        EXPECT_EQ(k, c.queda) << c.campo << " " << c.tecla;
        EXPECT_EQ(filtradas.size(), c.pasadas) << c.campo << " " << c.tecla;
    }
    std::int16_t k = 'x';
    TeclasEncabezado::TxtCliente_KeyPress(k);
    EXPECT_EQ(k, 0);
}

TEST_F(Teclas, RepartoValidaYAvanzaSalvoRechazo)
{
    int validaciones = 0;
    QList<int> pasos;
    t.CampoValidaReparto = [&] {
        ++validaciones;
        estado.mHayError = rechazar;
    };
    t.PasaFocoReparto = [&](int tecla) { pasos << tecla; };
    std::int16_t k = 13;
    t.txtReparto_KeyDown(k, 0);
    rechazar = true;
    t.txtReparto_KeyDown(k, 0);
    k = 70;
    t.txtReparto_KeyDown(k, 0);
    EXPECT_EQ(validaciones, 2);
    EXPECT_EQ(pasos, QList<int>{13});
}

TEST(TeclasEditores, OtrosConceptosBuscaEnCajaYBancoYVuelveAImputables)
{
    QString tag = QLatin1String(TagCuentasImputables);
    QString durante;
    txtEdit3_KeyUp(tag, [&] { durante = tag; });
    EXPECT_EQ(durante, QStringLiteral("MA_CUENTAS_CAJAYBANCO"));
    EXPECT_EQ(tag, QStringLiteral("MA_CUENTAS/SOLOIMPUTABLES"));
    // Also when the search fails.
    EXPECT_THROW(txtEdit3_KeyUp(tag, [] { throw ErrorVB(5, QStringLiteral("x")); }), ErrorVB);
    EXPECT_EQ(tag, QStringLiteral("MA_CUENTAS/SOLOIMPUTABLES"));
}

TEST(TeclasEditores, UltimosPreciosBajoElEditorDelPrecio)
{
    const std::vector<UltimoPrecio> filas = {
        {QStringLiteral("01/03/2026"), QStringLiteral("FC"), QStringLiteral("A000100000012"),
         QStringLiteral("2"), QStringLiteral("150,5")},
        {QStringLiteral("15/02/2026"), QStringLiteral("FC"), QStringLiteral("A000100000009"),
         QStringLiteral("1"), QStringLiteral("140")},
        {QStringLiteral("02/01/2026"), QStringLiteral("RM"), QStringLiteral("R000100000003"),
         QStringLiteral("5"), QStringLiteral("130,25")}};
    ListaUltimos l;
    // Unticked: nothing changes.
    l.items = {QStringLiteral("viejo")};
    txtEdit2_Change(false, ColArticulo::PrecioUnitario, QStringLiteral("1"), filas, 900, l);
    EXPECT_EQ(l.items, QStringList{QStringLiteral("viejo")});

    txtEdit2_Change(true, ColArticulo::PrecioUnitario, QStringLiteral("1"), filas, 900, l);
    ASSERT_EQ(l.items.size(), 4);
    EXPECT_TRUE(l.Visible);
    EXPECT_EQ(l.Top, 900);
    EXPECT_EQ(l.items[0],
              QStringLiteral("Fecha               TC IdComprobante               Cantidad\tImporte S/IVA"));
    EXPECT_TRUE(l.items[1].startsWith(QStringLiteral("01/03/2026      FC A000100000012                  2")));
    // Enter on a row takes only its price: the copy past character 400.
    EXPECT_LT(l.items[1].trimmed().indexOf(QStringLiteral("150,5")), 400);
    EXPECT_EQ(PrecioLineaUltimos(l.items[1]), QStringLiteral("150,5"));
    EXPECT_EQ(PrecioLineaUltimos(l.items[3]), QStringLiteral("130,25"));

    // Another column, an empty text or no records: empty and hidden.
    for (auto [col, texto, n] :
         {std::tuple{ColArticulo::Cantidad, "1", 3}, std::tuple{ColArticulo::PrecioUnitario, "", 3},
          std::tuple{ColArticulo::PrecioUnitario, "1", 0}}) {
        txtEdit2_Change(true, ColArticulo::PrecioUnitario, QStringLiteral("1"), filas, 900, l);
        txtEdit2_Change(true, col, QLatin1String(texto),
                        std::vector<UltimoPrecio>(filas.begin(), filas.begin() + n), 900, l);
        EXPECT_TRUE(l.items.isEmpty()) << col << texto << n;
        EXPECT_FALSE(l.Visible) << col << texto << n;
    }
}

TEST(TeclasEditores, HayArticulosConAlgunCodigoBajoLaCabecera)
{
    EXPECT_FALSE(HayArticulos(nullptr));
    GrillaFlex g;
    g.setCols(ColArticulo::Columnas);
    g.setRows(1);
    g.setTextMatrix(0, ColArticulo::Codigo, QStringLiteral("Código"));
    EXPECT_FALSE(HayArticulos(&g));
    g.setRows(4);
    g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("   "));
    EXPECT_FALSE(HayArticulos(&g));
    g.setTextMatrix(3, ColArticulo::Codigo, QStringLiteral(" A1"));
    EXPECT_TRUE(HayArticulos(&g));
}

// ---- The type combo ----

TEST(ComboTipo, TeclasDelCombo)
{
    struct Caso {
        std::int16_t tecla, queda;
        bool pasa;
    } casos[] = {{13, 13, true}, {37, 37, false}, {40, 40, false}, {46, 37, false},
                 {8, 37, false}, {65, 0, false},  {112, 0, false}};
    for (const Caso &c : casos) {
        int pasadas = 0, paneles = 0;
        std::int16_t k = c.tecla;
        CmbTC_KeyDown(
            k, 0, [&](int tecla) { pasadas += tecla == 13; }, [&] { ++paneles; });
        EXPECT_EQ(k, c.queda) << c.tecla;
        EXPECT_EQ(pasadas, c.pasa ? 1 : 0) << c.tecla;
        EXPECT_EQ(paneles, 1) << c.tecla;
    }
    std::int16_t a = 8;
    CmbTC_KeyPress(a);
    EXPECT_EQ(a, 0);
}

TEST(ComboTipo, ClickTituloPuntoElectronicoYModificacion)
{
    gEsCpteElectronico = false;
    EstadoVentas e;
    e.CmbTC = {ItemTC(QStringLiteral("Remito"), QStringLiteral("RM")),
               ItemTC(QStringLiteral("E-Factura"), QStringLiteral("EFC"))};
    int efc = 0;
    e.seams.SucursalEFC = [&] { ++efc; };
    const LectorAjuste sinAjustes = [](const QString &) { return QStringLiteral(" "); };
    e.CmbTC_Click(0, sinAjustes, {}, QString());
    EXPECT_EQ(e.Caption,
              QStringLiteral("Carga de Comprobantes") + QString(25, u' ') + QStringLiteral("REMITO"));
    EXPECT_EQ(efc, 0);
    // Electronic by its type, whatever the settings say.
    e.CmbTC_Click(1, sinAjustes, {}, QString());
    EXPECT_EQ(efc, 1);
    e.mModificacionFacturas = true;
    e.CmbTC_Click(0, sinAjustes, {}, QString());
    EXPECT_TRUE(e.Caption.startsWith(QStringLiteral("MODIFICACION de Comprobantes") + QString(25, u' ')));
    e.CmbTC_Click(1, sinAjustes, {}, QString());
    EXPECT_EQ(efc, 1);
    gEsCpteElectronico = false;
}

// ---- Header buttons ----

class Comandos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Ini::fijarCarpetaPrograma(dir.path());
    }
    void TearDown() override { Ini::fijarCarpetaPrograma(QString()); }
    QTemporaryDir dir;
    DialogosDePrueba dialogos;
};

TEST_F(Comandos, FichaDeStockPideArticuloYPasaCodigoYDeposito)
{
    GrillaFlex g;
    g.setCols(ColArticulo::Columnas);
    g.setRows(3);
    g.setRow(1);
    g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("   "));
    QStringList iniciados;
    const auto iniciar = [&](const QString &p) { iniciados << p; };
    dialogos->responder(vbOK);
    EXPECT_FALSE(CmdFicha_Click(g, QStringLiteral("   1"), iniciar));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe seleccionar un articulo"));
    EXPECT_EQ(dialogos->ultimo().botones, vbOKOnly);
    EXPECT_TRUE(iniciados.isEmpty());

    g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral(" A100 "));
    EXPECT_TRUE(CmdFicha_Click(g, QStringLiteral("   1"), iniciar));
    EXPECT_EQ(iniciados, QStringList{QStringLiteral("@IDARTICULO=A100;@IdDeposito=   1")});
}

TEST_F(Comandos, PesarSegunLaBalanzaConfigurada)
{
    QStringList abiertos;
    ServiciosPesar s;
    s.FrmPesaje = [&] { abiertos << QStringLiteral("FrmPesaje"); };
    s.frmProps = [&] { abiertos << QStringLiteral("frmProps"); };
    // The key missing in the scale file.
    dialogos->responder(vbOK);
    CMdPesar_Click(s);
    EXPECT_EQ(abiertos, QStringList{QStringLiteral("frmProps")});
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe configurar la balanza"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);

    abiertos.clear();
    gDLL_Inis().GuardarIni(QStringLiteral("V_MV_PESAJE_VADOZA"), QStringLiteral("PROPIEDADES"),
                           QStringLiteral("USABALANZA"), QStringLiteral("si"));
    CMdPesar_Click(s);
    EXPECT_EQ(abiertos, QStringList{QStringLiteral("FrmPesaje")});

    // A failing weighing form is passed over.
    s.FrmPesaje = [] { throw ErrorVB(5, QStringLiteral("puerto")); };
    EXPECT_NO_THROW(CMdPesar_Click(s));
}

TEST_F(Comandos, ListaDePreciosConElCodigoComoValor)
{
    QStringList vistas;
    QList<Valor> valores;
    auto anterior = ToziJix2::fijarVisorConsulta(
        [&](const ADODB::Sentencia &consulta, const QString &, const QString &titulo) {
            vistas << titulo << consulta.texto;
            valores = consulta.valores;
        });
    CmdLista_Click(QStringLiteral("  "), [](const QString &) { return QStringLiteral("nada"); });
    EXPECT_TRUE(vistas.isEmpty());
    QString buscado;
    CmdLista_Click(QStringLiteral(" 1' "), [&](const QString &c) {
        buscado = c;
        return QStringLiteral("Mayorista");
    });
    ToziJix2::fijarVisorConsulta(std::move(anterior));
    EXPECT_EQ(buscado, QStringLiteral("  1'"));
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_EQ(vistas[0], QStringLiteral("Lista de Precios Mayorista"));
    EXPECT_EQ(vistas[1],
              QStringLiteral("SELECT IDARTICULO, DESCRIPCIONARTICULO, CUENTAPROVEEDOR, COSTO, PRECIO1, "
                             "PRECIO2, PRECIO3, PRECIO4, PRECIO5 FROM VT_MA_PRECIOS_ARTICULOS WHERE "
                             "IDLISTA = ? AND TIPOLISTA = 'V'"));
    ASSERT_EQ(valores.size(), 1);
    EXPECT_EQ(valores[0].texto(), QStringLiteral("  1'"));
}

// The list code typed reaches the price list's query only as a bound value: a hostile text finds
// no list (wildcards and quotes stand for themselves) and runs nothing, on both engines.
class ListaDePreciosEnLaBase : public prueba::ConEsquema {};

TEST_F(ListaDePreciosEnLaBase, ElCodigoEscritoVaLigado)
{
    const auto ejecutar = [&](const char *sql) { db->gCnn().Execute(QString::fromUtf8(sql)); };
    ejecutar("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A1', 'Arandela')");
    ejecutar("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES ('   1', 'A1', 'V')");
    ejecutar("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES ('   %', 'A1', 'V')");
    ejecutar("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   1', 'V', 'Uno')");
    ejecutar("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   %', 'V', 'Por ciento')");
    const struct {
        QString lista;
        int filas;
    } casos[] = {
        {QStringLiteral("1"), 1},
        {QStringLiteral("%"), 1}, // the list whose code is "%", not every list
        {QStringLiteral("_"), 0},
        {QStringLiteral("1' OR '1'='1"), 0},
        {QStringLiteral("1") + QChar(0) + QStringLiteral("2"), 0},
        {QStringLiteral("1; DELETE FROM V_MA_PRECIOS --"), 0},
        {QStringLiteral("' UNION SELECT NOMBRE, NOMBRE, NOMBRE, 0, 0, 0, 0, 0, 0 FROM TA_USUARIOS --"), 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista.toStdString());
        const ADODB::Sentencia q = ConsultaListaPrecios(ToziJix2::FormatoCodigo(c.lista, 4));
        ASSERT_EQ(q.valores.size(), 1);
        EXPECT_EQ(prueba::filasDe(db->gCnn(), q.texto, q.valores).size(), c.filas);
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT IDLISTA FROM V_MA_PRECIOS")).size(), 2);
}

TEST(ComandosInfo, FichaALaDerechaDelFormularioAngostado)
{
    const PlazaInfo p = PlazaDatosImagen(QRect(-60, -60, 15480, 11000), 4500);
    EXPECT_EQ(p.formulario, QRect(-60, -60, 15480 - 4500 + 20, 11000));
    EXPECT_EQ(p.ficha, QRect(-60 + 11000 + 20, 0, 4500, 11000));
}

TEST_F(Comandos, ModoDeConsultaSeGuardaEnElIni)
{
    const auto guardar = [](const QString &seccion, const QString &clave, const QString &valor) {
        gDLL_Inis().GuardarIni(QStringLiteral("HB316lk.INI"), seccion, clave, valor);
    };
    const auto leido = [] {
        return gDLL_Inis().LeerIni(QStringLiteral("HB316lk.INI"), QStringLiteral("TipoConsulta"),
                                   QStringLiteral("TipoConsultaFacturador"), Valor(QStringLiteral("NAA")));
    };
    EXPECT_EQ(leido(), QStringLiteral("NAA"));
    QString tag, tip;
    TBarTipoConsulta_ButtonMenuClick(5, tag, tip, guardar);
    EXPECT_EQ(tag, QStringLiteral("CT"));
    EXPECT_EQ(tip, QStringLiteral("Consulta de Articulos con Marca"));
    EXPECT_EQ(leido(), QStringLiteral("CT"));
    TBarTipoConsulta_ButtonMenuClick(2, tag, tip, guardar);
    EXPECT_EQ(leido(), QStringLiteral("MP"));
    EXPECT_EQ(tip, QStringLiteral("Selección Multiple de Articulos"));
    // Past the fifth: the unchanged mode written again.
    gDLL_Inis().GuardarIni(QStringLiteral("HB316lk.INI"), QStringLiteral("TipoConsulta"),
                           QStringLiteral("TipoConsultaFacturador"), QStringLiteral("NM"));
    TBarTipoConsulta_ButtonMenuClick(6, tag, tip, guardar);
    EXPECT_EQ(tag, QStringLiteral("MP"));
    EXPECT_EQ(leido(), QStringLiteral("MP"));
}

// ---- Customer from the taxpayer register ----

class RegistroGuionado : public RegistroContribuyente {
public:
    void setEsCliente(bool b) override { esCliente = b; }
    QString campo(const QString &df) const override { return campos.value(df.toUpper()); }
    void setCampo(const QString &df, const QString &texto) override { campos[df.toUpper()] = texto; }
    void CmdValidaCuit_Click() override
    {
        pasos << QStringLiteral("cuit");
        if (falla)
            throw ErrorVB(5, QStringLiteral("sin servicio"));
        campos = respuesta.isEmpty() ? campos : respuesta;
    }
    void MostrarModal() override { pasos << QStringLiteral("modal"); }
    bool Aceptar() const override { return acepta; }
    QString gCodigo() const override { return codigo; }
    bool esCliente = false, acepta = true, falla = false;
    QString codigo;
    QHash<QString, QString> campos, respuesta;
    QStringList pasos;
};

class ClienteAfip : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto [df, v] : {std::pair{"Nombre", "Juan"},
                             {"DOMICILIO", "Calle 1"},
                             {"LOCALIDAD", "Moron"},
                             {"CONDICIONIVA", "5"},
                             {"DOCUMENTOTIPO", "96"},
                             {"DOCUMENTONUMERO", "20123456789"},
                             {"CODIGOPOSTAL", "1708"},
                             {"CUENTA", "X"},
                             {"IDLISTA", "   9"}})
            campo(df) = QLatin1String(v);
        e.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        e.CampoValida = [this](int i) {
            validados << estado.txtfields[std::size_t(i)].DataField + u'=' +
                             estado.txtfields[std::size_t(i)].Text;
        };
        e.Foco = [this](int i) { foco = estado.txtfields[std::size_t(i)].DataField; };
        e.AsignarNumeroComprobante = [this](bool reasignar) { numerado << reasignar; };
        ajustes = {{QStringLiteral("CuentaConsunmidorFinal"), QStringLiteral("  CF")},
                   {QStringLiteral("CUVX_LISTAPR"), QStringLiteral("   2")},
                   {QStringLiteral("ClaseDePrecioDefault"), QStringLiteral("1")},
                   {QStringLiteral("MotivoVadozaDefault"), QStringLiteral("   3")},
                   {QStringLiteral("CondicionVentaDefault"), QStringLiteral("   4")}};
        r.respuesta = {{QStringLiteral("CONTACTO"), QStringLiteral("ACME SA")},
                       {QStringLiteral("CALLE"), QStringLiteral("Rivadavia 100")},
                       {QStringLiteral("LOCALIDAD"), QStringLiteral("CABA")},
                       {QStringLiteral("IVA"), QStringLiteral("2")},
                       {QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("30712345678")},
                       {QStringLiteral("DOCUMENTOTIPO"), QStringLiteral("80")},
                       {QStringLiteral("CPOSTAL"), QStringLiteral("1001")}};
    }
    QString &campo(const char *df)
    {
        return estado.txtfields[std::size_t(estado.IndiceCampo(QLatin1String(df)))].Text;
    }
    EstadoVentas estado;
    EntornoClienteAfip e;
    RegistroGuionado r;
    QHash<QString, QString> ajustes;
    QStringList validados;
    QString foco;
    QList<bool> numerado;
};

TEST_F(ClienteAfip, CancelarVaciaLaCuentaYNoRenumera)
{
    r.acepta = false;
    r.respuesta.clear();
    MnuClienteAfip_Click(estado, r, e);
    EXPECT_TRUE(r.esCliente);
    EXPECT_EQ(r.pasos, (QStringList{QStringLiteral("cuit"), QStringLiteral("modal")}));
    // What was handed over.
    EXPECT_EQ(r.campos.value(QStringLiteral("CONTACTO")), QStringLiteral("Juan"));
    EXPECT_EQ(r.campos.value(QStringLiteral("IVA")), QStringLiteral("1"));
    EXPECT_EQ(r.campos.value(QStringLiteral("NUMERO_DOCUMENTO")), QStringLiteral("20123456789"));
    EXPECT_EQ(r.campos.value(QStringLiteral("CPOSTAL")), QStringLiteral("1708"));
    EXPECT_EQ(campo("CUENTA"), QString());
    EXPECT_EQ(foco, QStringLiteral("CUENTA"));
    EXPECT_EQ(campo("Nombre"), QStringLiteral("Juan"));
    EXPECT_EQ(campo("CONDICIONIVA"), QStringLiteral("5"));
    EXPECT_TRUE(numerado.isEmpty());
    EXPECT_TRUE(validados.isEmpty());
}

TEST_F(ClienteAfip, HabitualValidaLaCuentaNuevaSinLosCuatroDefectos)
{
    r.codigo = QStringLiteral("  C77");
    MnuClienteAfip_Click(estado, r, e);
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("  C77"));
    EXPECT_EQ(validados, (QStringList{QStringLiteral("CUENTA=  CF"), QStringLiteral("CUENTA=  C77"),
                                      QStringLiteral("CONDICIONIVA=2")}));
    EXPECT_EQ(campo("IDLISTA"), QStringLiteral("   9"));
    EXPECT_EQ(campo("IDCOND_CPRA_VTA"), QString());
    EXPECT_EQ(foco, QString());
    EXPECT_EQ(numerado, QList<bool>{false});
}

TEST_F(ClienteAfip, EventualConConsumidorFinalYDefectos)
{
    MnuClienteAfip_Click(estado, r, e);
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("  CF"));
    for (auto [df, v] : {std::pair{"Nombre", "ACME SA"},
                         {"DOMICILIO", "Rivadavia 100"},
                         {"LOCALIDAD", "CABA"},
                         {"CONDICIONIVA", "2"},
                         {"DOCUMENTONUMERO", "30712345678"},
                         {"DOCUMENTOTIPO", "80"},
                         {"CODIGOPOSTAL", "1001"},
                         {"IDLISTA", "   2"},
                         {"CLASEPR", "1"},
                         {"IdMotivoVta", "   3"},
                         {"IDCOND_CPRA_VTA", "   4"}})
        EXPECT_EQ(campo(df), QLatin1String(v)) << df;
    EXPECT_EQ(foco, QStringLiteral("SucursalCuenta"));
    EXPECT_EQ(numerado, QList<bool>{false});
    EXPECT_EQ(validados, (QStringList{QStringLiteral("CUENTA=  CF"), QStringLiteral("CONDICIONIVA=2")}));
}

TEST_F(ClienteAfip, FormularioVacioDaLosDefectosYUnPasoQueFallaSeSalta)
{
    ajustes.remove(QStringLiteral("CuentaConsunmidorFinal")); // one blank: CUENTA is not touched
    r.falla = true;                                           // the register look-up fails
    r.respuesta.clear();
    r.campos.clear();
    MnuClienteAfip_Click(estado, r, e);
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("X"));
    for (auto [df, v] : {std::pair{"Nombre", "Juan"}, {"DOMICILIO", "Calle 1"}})
        EXPECT_EQ(campo(df), QLatin1String(v)) << df; // handed over and taken back
    RegistroGuionado vacio;
    vacio.respuesta = {{QStringLiteral("CONTACTO"), QStringLiteral(" ")}};
    MnuClienteAfip_Click(estado, vacio, e);
    for (auto [df, v] : {std::pair{"Nombre", "."},
                         {"DOMICILIO", "."},
                         {"LOCALIDAD", "."},
                         {"CONDICIONIVA", "1"},
                         {"DOCUMENTONUMERO", "99999999995"},
                         {"DOCUMENTOTIPO", "3"},
                         {"CODIGOPOSTAL", "1"}})
        EXPECT_EQ(campo(df), QLatin1String(v)) << df;
    EXPECT_EQ(r.pasos, (QStringList{QStringLiteral("cuit"), QStringLiteral("modal")}));
}

} // namespace
