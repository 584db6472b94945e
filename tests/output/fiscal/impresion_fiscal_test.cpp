// The fiscal print driver on the engine of this run against the printer simulator: the documents it
// chooses, the header it builds from the stored row, the library's customer, the opening by the
// document's kind, a refused opening, the test mode and the caller's lists.
#include "output/fiscal/impresion_fiscal.h"
#include "output/fiscal/interfaz_fiscal.h"
#include "output/fiscal/linea_fiscal.h"
#include "output/fiscal/rt_prnfiscal.h"
#include "output/fiscal/simulador_fiscal.h"
#include "output/fiscal/totales_impresos.h"
#include "output/instalar_ui.h"
#include "output/reports/impresora_fiscal.h"
#include "platform/tozijix2.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/reloj_prueba.h"
#include "util/archivos_base.h"
#include "util/globales.h"
#include "util/menuexes.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {

using ModGlobal::gImpresoraFiscal;
const QString ModeloControlImpresion = QStringLiteral("Epson TM-U220AF");

// The library over the road, keeping the customer calls and the openings in order.
class BibliotecaDelDriver : public Rt_PrnFiscal::BibliotecaEpson {
public:
    QStringList llamadas;
    std::int32_t CargarDatosCliente(const QString &nombre1, const QString &nombre2, const QString &domicilio1,
                                    const QString &domicilio2, const QString &domicilio3,
                                    std::int32_t tipoDocumento, const QString &numeroDocumento,
                                    std::int32_t condicionIva) override
    {
        llamadas << QStringList{QStringLiteral("CargarDatosCliente"),
                                nombre1,
                                nombre2,
                                domicilio1,
                                domicilio2,
                                domicilio3,
                                QString::number(tipoDocumento),
                                numeroDocumento,
                                QString::number(condicionIva)}
                        .join(u'|');
        return BibliotecaEpson::CargarDatosCliente(nombre1, nombre2, domicilio1, domicilio2, domicilio3,
                                                   tipoDocumento, numeroDocumento, condicionIva);
    }
    std::int32_t CargarComprobanteAsociado(const QString &comprobante) override
    {
        llamadas << QStringLiteral("CargarComprobanteAsociado|") + comprobante;
        return BibliotecaEpson::CargarComprobanteAsociado(comprobante);
    }
    std::int32_t AbrirComprobante(std::int32_t tipo) override
    {
        llamadas << QStringLiteral("AbrirComprobante|%1").arg(tipo);
        return BibliotecaEpson::AbrirComprobante(tipo);
    }
    std::int32_t Desconectar() override
    {
        llamadas << QStringLiteral("Desconectar");
        return BibliotecaEpson::Desconectar();
    }
};

// The control over the road, keeping the texts of each opening.
class ControlDelDriver : public Rt_PrnFiscal::ControlEpson {
public:
    QList<QStringList> aperturas;
    bool OpenInvoice(const QStringList &textos) override
    {
        aperturas << textos;
        return ControlEpson::OpenInvoice(textos);
    }
};

class ImpresionFiscalPrueba : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        Rt_PrnFiscal::fijarAbridorLinea(
            [this](const QString &) { return std::make_unique<LineaEnProceso>(impresora); });
        auto dll = std::make_unique<BibliotecaDelDriver>();
        auto ocx = std::make_unique<ControlDelDriver>();
        biblioteca = dll.get();
        control = ocx.get();
        Rt_PrnFiscal::fijarBackEnds(std::move(dll), std::move(ocx));
        Rt_PrnFiscal::FijarProgramaEncomiendas(QString());
        Rt_PrnFiscal::FijarProgramaUtilidadesFiscal(QStringLiteral("UtilFiscal"));
        OutputUi::instalar(); // the utility program through the suite's launcher, whose double this is
        anterior = ModGlobal::fijarIniciadorProgramas(
            [this](const QString &programa, const QStringList &, const ModGlobal::EntornoPrograma &) {
                iniciados << programa;
                return utilidadInstalada ? std::int64_t(4321) : std::int64_t(0);
            });
        modelo(ModeloControlImpresion);
        sql(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ('80', 'C.U.I.T.')"));
        sql(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ('96', 'DNI')"));
    }
    void TearDown() override
    {
        ModGlobal::fijarIniciadorProgramas(std::move(anterior));
        ConEsquema::TearDown();
    }
    void modelo(const QString &m)
    {
        gImpresoraFiscal = ModGlobal::RegistroImpresoraFiscal{};
        gImpresoraFiscal.Modelo = m.leftJustified(150);
        gImpresoraFiscal.Puerto = QStringLiteral("COM1 ");
        gImpresoraFiscal.AnchoClienteTx = QStringLiteral("0  ");
        gImpresoraFiscal.Apertura1 = QStringLiteral("1");
        gImpresoraFiscal.Apertura2 = QStringLiteral("2");
        gImpresoraFiscal.Apertura3 = QStringLiteral("3  ");
        gImpresoraFiscal.Apertura4 = QStringLiteral("4");
    }
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    void ajuste(const char *clave, const char *valor)
    {
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(QString::fromLatin1(clave)), Valor(QString::fromUtf8(valor))});
    }
    // A stored header with its customer; columns given override the defaults. Its ID.
    qint64 documento(const QString &tc, const QString &id, int complemento = 0,
                     const QList<std::pair<const char *, Valor>> &columnas = {})
    {
        QList<std::pair<QString, Valor>> c = {
            {QStringLiteral("TC"), Valor(tc)},
            {QStringLiteral("IDCOMPROBANTE"), Valor(id)},
            {QStringLiteral("IDCOMPLEMENTO"), Valor(qint64(complemento))},
            {QStringLiteral("NOMBRE"),
             Valor(QStringLiteral("Cliente ") + id.mid(4, 8) + u'/' + QString::number(complemento))},
            {QStringLiteral("CUENTA"), Valor(QStringLiteral("  123"))},
            {QStringLiteral("DOMICILIO"), Valor(QStringLiteral("Calle 1"))},
            {QStringLiteral("LOCALIDAD"), Valor(QStringLiteral("Rosario"))},
            {QStringLiteral("TELEFONO"), Valor(QStringLiteral("4444"))},
            {QStringLiteral("CONDICIONIVA"), Valor(QStringLiteral("1"))},
            {QStringLiteral("DOCUMENTOTIPO"), Valor(QStringLiteral("80"))},
            {QStringLiteral("DOCUMENTONUMERO"), Valor(QStringLiteral("20-12345678-9"))},
            {QStringLiteral("FECHA"), Valor(QDateTime(QDate(2026, 3, 2), QTime(0, 0)))},
        };
        for (const auto &[nombre, valor] : columnas) {
            const QString n = QString::fromLatin1(nombre).toUpper();
            bool hallada = false;
            for (auto &par : c)
                if (par.first == n) {
                    par.second = valor;
                    hallada = true;
                }
            if (!hallada)
                c.append({n, valor});
        }
        QStringList nombres, marcas;
        QList<Valor> valores;
        for (const auto &[n, v] : c) {
            nombres << n;
            marcas << QStringLiteral("?");
            valores << v;
        }
        sql(QStringLiteral("INSERT INTO V_MV_CPTE (%1) VALUES (%2)")
                .arg(nombres.join(u','), marcas.join(u',')),
            valores);
        auto rs = db->gCnn().Execute(
            QStringLiteral(
                "SELECT ID FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?"),
            {Valor(tc), Valor(id), Valor(qint64(complemento))});
        return rs && !rs->Eof() ? rs->Fields(0).Value().CLng() : -1;
    }
    // The saved document of the sales form: its key, an empty last key and no lists.
    struct Salida {
        bool error = false;
        std::int16_t error2 = 0;
        QString tc;
    };
    Salida imprimir(const QString &tc, const QString &id, const QString &complemento = QStringLiteral("0"),
                    const QString &aplicado = {}, const QString &ids = {}, const QString &claves = {})
    {
        Salida s;
        s.tc = tc;
        QString ajuste, tarjeta;
        Moneda descuento;
        Rt_PrnFiscal::IMPRIMIRCPTEFISCAL(s.error, s.tc, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1),
                                         complemento, totales, s.error2, {}, {}, {}, {}, ids, claves,
                                         Moneda(), Moneda(), Moneda(), descuento, ajuste, aplicado, tarjeta,
                                         QStringLiteral("Efectivo "));
        return s;
    }
    // The document the printer holds open, else the last one it closed.
    const SimuladorFiscal::Documento *impreso() const
    {
        if (impresora.abierto())
            return &*impresora.abierto();
        return impresora.cerrados().empty() ? nullptr : &impresora.cerrados().back();
    }
    QStringList clienteAbierto() const { return impreso() ? impreso()->cliente : QStringList(); }

    SimuladorFiscal impresora;
    BibliotecaDelDriver *biblioteca = nullptr;
    ControlDelDriver *control = nullptr;
    TotalesImpresos totales;
    ModGlobal::IniciadorProgramas anterior;
    QStringList iniciados;
    bool utilidadInstalada = true;
    const QString D1 = QStringLiteral("000100000001B"), D2 = QStringLiteral("000100000002B"),
                  D3 = QStringLiteral("000100000003B");
};

TEST_F(ImpresionFiscalPrueba, ImprimeSoloElDocumentoDeLaClave)
{
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    documento(QStringLiteral("FC"), D1);
    documento(QStringLiteral("FC"), D2);
    documento(QStringLiteral("FC"), D2, 1);
    documento(QStringLiteral("FC"), D3);
    documento(QStringLiteral("NC"), D2);
    DialogosDePrueba dialogos;
    const Salida s = imprimir(QStringLiteral("FC"), D2);
    EXPECT_FALSE(s.error);
    EXPECT_EQ(s.error2, 0);
    ASSERT_TRUE(impreso());
    EXPECT_EQ(impreso()->tipo, QStringLiteral("OT")); // code 21
    EXPECT_EQ(clienteAbierto().value(0), QStringLiteral("CLIENTE 00000002/0"));
    EXPECT_EQ(biblioteca->llamadas.filter(QStringLiteral("AbrirComprobante")).size(), 1);
    // A complement of its own.
    impresora.atender(QStringLiteral("CANCELAR"), {});
    imprimir(QStringLiteral("FC"), D2, QStringLiteral("1"));
    EXPECT_EQ(clienteAbierto().value(0), QStringLiteral("CLIENTE 00000002/1"));

    // A type of five characters comes back cut to four, and selects by those four.
    impresora.atender(QStringLiteral("CANCELAR"), {});
    documento(QStringLiteral("TKFC"), D1);
    const Salida cortado = imprimir(QStringLiteral("TKFCX"), D1);
    EXPECT_EQ(cortado.tc, QStringLiteral("TKFC"));
    EXPECT_FALSE(cortado.error);
    EXPECT_EQ(impreso()->tipo, QStringLiteral("TF"));

    // No such document: the failure flag and the message.
    dialogos->responder(vbOK);
    const Salida falta = imprimir(QStringLiteral("FC"), QStringLiteral("000100000009B"));
    EXPECT_TRUE(falta.error);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("No se pudo encontrar el Documento que Intenta Imprimir: FC000100000009B"));
}

TEST_F(ImpresionFiscalPrueba, LaClaseDeLaNotaDeCreditoSegunElModelo)
{
    documento(QStringLiteral("NC"), D1);
    const struct {
        const char *modelo;
        const char *clase;
    } casos[] = {{"EPSON TM-300 AF+ / TM-2000AF+", "M"},
                 {"epson tm-300 af+ / tm-2000af+", "M"},
                 {"Epson TMU950 F", "M"},
                 {"EPSON TM-300 A/F / TM-2000AF", "M"},
                 {"Epson TM-U220AF", "N"},
                 {"EPSON TM-300AF+", "N"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modelo);
        modelo(QString::fromLatin1(c.modelo));
        control->aperturas.clear();
        EXPECT_FALSE(imprimir(QStringLiteral("NC"), D1).error);
        ASSERT_EQ(control->aperturas.size(), 1);
        EXPECT_EQ(control->aperturas.at(0).value(0), QString::fromLatin1(c.clase));
        EXPECT_EQ(control->aperturas.at(0).value(16), QStringLiteral("11")); // no associated document
        EXPECT_EQ(impreso()->tipo, QStringLiteral("NC"));
    }
}

TEST_F(ImpresionFiscalPrueba, UnPresupuestoVaComoTextoNoFiscal)
{
    documento(QStringLiteral("PR"), D1, 0, {{"NOMBRE", Valor(QStringLiteral("Peña"))}});
    const Salida s = imprimir(QStringLiteral("PR"), D1);
    EXPECT_FALSE(s.error);
    EXPECT_FALSE(impresora.documentoAbierto());
    ASSERT_EQ(impresora.cerrados().size(), 1u);
    const SimuladorFiscal::Documento &d = impresora.cerrados().at(0);
    EXPECT_EQ(d.circuito, QStringLiteral("N"));
    // Each line cut to the 40 characters of the non-fiscal text (0x49).
    EXPECT_EQ(d.textos, (QStringList{QStringLiteral("Comprobante:PR 000100000001B      Fecha:"),
                                     QStringLiteral("Sr/s:PEA"), QStringLiteral("IVA:I"),
                                     QStringLiteral("CUIT 20123456789"), QString(40, u'-')}));
}

TEST_F(ImpresionFiscalPrueba, LaCabeceraSaleDeLaFilaGuardada)
{
    sql(QStringLiteral("INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, NOMBRE) VALUES ('   7', 'Ana')"));
    const struct {
        const char *caso;
        const char *condiva; // the company's
        QList<std::pair<const char *, Valor>> columnas;
        const char *ancho; // the record's customer line width
        int indice;        // the opening's value (from 0)
        const char *esperado;
    } casos[] = {
        {"empresa monotributo", "5", {}, "0", 6, "M"},
        {"empresa otra", "7", {}, "0", 6, "I"},
        {"cliente 8", "1", {{"CONDICIONIVA", Valor(QStringLiteral("8"))}}, "0", 7, "N"},
        {"cliente vacío",
         "1",
         {{"CONDICIONIVA", Valor(QStringLiteral(""))}, {"DOCUMENTOTIPO", Valor(QStringLiteral("96"))}},
         "0",
         10,
         "CUIT"},
        {"cliente 3 con DNI",
         "1",
         {{"CONDICIONIVA", Valor(QStringLiteral("3"))}, {"DOCUMENTOTIPO", Valor(QStringLiteral("96"))}},
         "0",
         10,
         "DNI"},
        {"número con signos",
         "1",
         {{"DOCUMENTONUMERO", Valor(QStringLiteral("20-12.345.678/9"))}},
         "0",
         11,
         "20123456789"},
        {"número vacío", "1", {{"DOCUMENTONUMERO", Valor(QStringLiteral("  "))}}, "0", 11, "0"},
        {"nombre vacío", "1", {{"NOMBRE", Valor(QStringLiteral("  "))}}, "0", 8, "."},
        {"domicilio vacío",
         "1",
         {{"DOMICILIO", Valor::Null()}, {"LOCALIDAD", Valor(QStringLiteral(" "))}},
         "0",
         13,
         "."},
        {"ancho 0",
         "1",
         {{"NOMBRE", Valor(QString(45, u'x'))}},
         "0",
         8,
         "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
        {"ancho 30", "1", {{"NOMBRE", Valor(QString(45, u'x'))}}, "30", 8, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
        {"sin vendedor", "1", {}, "0", 14, "TE:4444"},
        {"con vendedor", "1", {{"IDVENDEDOR", Valor(QStringLiteral("   7"))}}, "0", 14, "7 ANA"},
        {"cuenta", "1", {}, "0", 9, "CUENTA: 123"},
        {"caracteres que la impresora no tiene",
         "1",
         {{"NOMBRE", Valor(QStringLiteral("O'Peña\x03 & Cía; DROP"))}},
         "0",
         8,
         "O'PEA & CA; DROP"},
    };
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ++n;
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        ajuste("CONDIVA", c.condiva);
        const QString id = QStringLiteral("0001%1B").arg(n, 8, 10, QChar(u'0'));
        documento(QStringLiteral("FC"), id, 0, c.columnas);
        modelo(ModeloControlImpresion);
        gImpresoraFiscal.AnchoClienteTx = QString::fromLatin1(c.ancho);
        control->aperturas.clear();
        EXPECT_FALSE(imprimir(QStringLiteral("FC"), id).error);
        ASSERT_EQ(control->aperturas.size(), 1);
        const QStringList &t = control->aperturas.at(0);
        ASSERT_EQ(t.size(), 19);
        EXPECT_EQ(t.at(c.indice), QString::fromUtf8(c.esperado));
        EXPECT_EQ(t.mid(0, 6),
                  (QStringList{QStringLiteral("F"), QStringLiteral("C"), QStringLiteral("B"),
                               QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3  ")}));
        EXPECT_EQ(t.at(12), QStringLiteral("N"));
        EXPECT_EQ(t.at(18), QStringLiteral("4"));
        EXPECT_EQ(impreso()->letra, QStringLiteral("B"));
    }
}

TEST_F(ImpresionFiscalPrueba, LaBibliotecaRecibeElClienteAntesDeLaApertura)
{
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    const struct {
        const char *aplicado;
        const char *asociado; // "" none
    } casos[] = {
        {"000100001234A", "081-0001-00001234"}, {"00010000123A", ""}, {"000100001234AB", ""}, {"", ""}};
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.aplicado);
        const QString id = QStringLiteral("0001%1B").arg(++n, 8, 10, QChar(u'0'));
        documento(QStringLiteral("NC"), id, 0,
                  {{"CONDICIONIVA", Valor(QStringLiteral("8"))},
                   {"DOCUMENTONUMERO", Valor(QStringLiteral("20-12345678-9"))}});
        impresora.atender(QStringLiteral("CANCELAR"), {});
        biblioteca->llamadas.clear();
        EXPECT_FALSE(
            imprimir(QStringLiteral("NC"), id, QStringLiteral("0"), QString::fromLatin1(c.aplicado)).error);
        QStringList esperadas{
            QStringLiteral("CargarDatosCliente|CLIENTE %1/0|CUENTA: 123|CALLE 1 ROSARIO|TE:4444||3|"
                           "20123456789|3")
                .arg(id.mid(4, 8))};
        if (*c.asociado)
            esperadas << QStringLiteral("CargarComprobanteAsociado|") + QString::fromLatin1(c.asociado);
        esperadas << QStringLiteral("AbrirComprobante|3");
        EXPECT_EQ(biblioteca->llamadas.filter(QRegularExpression(QStringLiteral("^(Cargar|Abrir)"))),
                  esperadas);
        ASSERT_TRUE(impreso());
        EXPECT_EQ(impreso()->asociado, QString::fromLatin1(c.asociado));
        EXPECT_EQ(clienteAbierto().value(6), QStringLiteral("20123456789"));
    }
}

TEST_F(ImpresionFiscalPrueba, ElClienteRechazadoTerminaLaCorrida)
{
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    const qint64 a =
        documento(QStringLiteral("FC"), D1, 0, {{"DOCUMENTONUMERO", Valor(QStringLiteral("123"))}});
    const qint64 b = documento(QStringLiteral("FC"), D2);
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    const Salida s =
        imprimir(QStringLiteral("FC"), {}, QStringLiteral("0"), {}, QStringLiteral("%1, %2").arg(a).arg(b));
    EXPECT_TRUE(s.error);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Error CargarDatosCliente"));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Campo de datos no valido\r\nSe abortará el proceso"));
    EXPECT_EQ(biblioteca->llamadas.last(), QStringLiteral("Desconectar"));
    EXPECT_TRUE(biblioteca->llamadas.filter(QStringLiteral("AbrirComprobante")).isEmpty());
    EXPECT_FALSE(impresora.documentoAbierto());
    EXPECT_EQ(biblioteca->llamadas.filter(QStringLiteral("CargarDatosCliente")).size(), 1); // not the second
}

TEST_F(ImpresionFiscalPrueba, UnaAperturaRechazadaMuestraElEstadoYArrancaLaUtilidad)
{
    RelojFalso reloj(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    documento(QStringLiteral("FC"), D1);
    const QString ruta =
        ToziJix2::CarpetaConBarra(ModGlobal::CarpetaPrograma()) + QStringLiteral("UtilFiscal");
    const struct {
        const char *estado1, *estado2;
        const char *aviso; // "" no hint; nullptr no message at all
        bool instalada;
    } casos[] = {
        {"C080", "8A20", " Es necesario realizar un Cierre Z \r\n", true},
        {"C080", "B220", " Posiblemente hay un Comprobante abierto!, debera cancelarlo \r\n", true},
        {"C080", "0600", "", false},
        {"", "8A20", nullptr, true},
        {"", "", nullptr, false},
    };
    // A day with a document and no Cierre Z: the printer refuses every opening the next day.
    ASSERT_TRUE(
        impresora.atender(QStringLiteral("ABRIR"), {QStringLiteral("T"), QStringLiteral("TK"), {}}).ok());
    ASSERT_TRUE(impresora.atender(QStringLiteral("CERRAR"), {}).ok());
    reloj.avanzar(24LL * 3600 * 1000);
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.estado1) + "/" + c.estado2);
        Rt_PrnFiscal::Respuesta(1) = QString::fromLatin1(c.estado1);
        Rt_PrnFiscal::Respuesta(2) = QString::fromLatin1(c.estado2);
        utilidadInstalada = c.instalada;
        iniciados.clear();
        control->aperturas.clear();
        DialogosDePrueba dialogos;
        if (c.aviso)
            dialogos->responder(vbOK);
        if (!c.instalada)
            dialogos->responder(vbOK);
        const QStringList antes = impresora.comandos();
        const Salida s = imprimir(QStringLiteral("FC"), D1);
        EXPECT_TRUE(s.error);
        EXPECT_EQ(iniciados, QStringList{ruta});
        EXPECT_FALSE(impresora.documentoAbierto());
        EXPECT_TRUE(impresora.comandos().mid(antes.size()).filter(QStringLiteral("ITEM")).isEmpty());
        // The control's second try, with "." in the empty optional values.
        ASSERT_EQ(control->aperturas.size(), 2);
        EXPECT_EQ(control->aperturas.at(1).mid(14),
                  (QStringList{QStringLiteral("TE:4444"), QStringLiteral("."), QStringLiteral("."),
                               QStringLiteral("."), QStringLiteral("4")}));
        int visto = 0;
        if (c.aviso) {
            const DialogoVisto &m = dialogos->vistos().at(visto++);
            EXPECT_EQ(m.titulo, QStringLiteral("Error en Impresora Fiscal!"));
            EXPECT_EQ(m.icono, vbCritical);
            EXPECT_TRUE(
                m.texto.startsWith(QStringLiteral("Estado de Impresora : C080\r\nEstado Memoria Fiscal: ") +
                                   QString::fromLatin1(c.estado2) + QStringLiteral("\r\n\r\n") +
                                   QString::fromLatin1(c.aviso) + QStringLiteral("\r\nOtros Posibles")))
                << m.texto.toStdString();
            EXPECT_TRUE(m.texto.endsWith(QStringLiteral("5: Requiere un Cierre Z \r\n \r\n ")));
        }
        if (!c.instalada) {
            const DialogoVisto &m = dialogos->vistos().at(visto++);
            EXPECT_EQ(m.titulo, QStringLiteral("Atención"));
            EXPECT_EQ(m.texto, QStringLiteral("Archivo ") + ruta + QStringLiteral(" no encontrado !") + ruta +
                                   QStringLiteral("\r Comuniquese con su proveedor de sistemas"));
        }
        EXPECT_EQ(dialogos->vistos().size(), visto);
    }
}

TEST_F(ImpresionFiscalPrueba, ElControlReintentaLaAperturaConPuntos)
{
    documento(QStringLiteral("TKFC"), D1);
    impresora.rechazoProximaApertura = CodigosFiscales::CampoInvalido;
    const Salida s = imprimir(QStringLiteral("TKFC"), D1);
    EXPECT_FALSE(s.error);
    ASSERT_EQ(control->aperturas.size(), 2);
    EXPECT_EQ(control->aperturas.at(0).value(16), QString()); // a ticket-invoice without an associated one
    EXPECT_EQ(control->aperturas.at(1).value(16), QStringLiteral("."));
    EXPECT_EQ(control->aperturas.at(1).value(0), QStringLiteral("T"));
    ASSERT_TRUE(impreso());
    EXPECT_EQ(impreso()->tipo, QStringLiteral("TF"));
}

// Mends: a failure of any document of the run stays in the flag; an identity document type the
// printer has no code for goes as 0 every time.
TEST_F(ImpresionFiscalPrueba, ElFalloDeUnDocumentoQuedaEnLaCorrida)
{
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    const qint64 a = documento(
        QStringLiteral("FC"), D1, 0,
        {{"CONDICIONIVA", Valor(QStringLiteral("3"))}, {"DOCUMENTOTIPO", Valor(QStringLiteral("1"))}});
    const qint64 b = documento(
        QStringLiteral("FC"), D2, 0,
        {{"CONDICIONIVA", Valor(QStringLiteral("3"))}, {"DOCUMENTOTIPO", Valor(QStringLiteral("99"))}});
    impresora.rechazoProximaApertura = CodigosFiscales::CampoInvalido;
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK); // OpenInvoice
    const Salida s =
        imprimir(QStringLiteral("FC"), {}, QStringLiteral("0"), {}, QStringLiteral("%1,%2").arg(a).arg(b));
    EXPECT_TRUE(s.error);
    EXPECT_EQ(dialogos->vistos().at(0).titulo, QStringLiteral("OpenInvoice"));
    ASSERT_TRUE(impreso()); // the second one
    EXPECT_EQ(clienteAbierto().value(0), QStringLiteral("CLIENTE 00000002/0"));
    const QStringList clientes = biblioteca->llamadas.filter(QStringLiteral("CargarDatosCliente"));
    ASSERT_EQ(clientes.size(), 2);
    EXPECT_EQ(clientes.at(0).split(u'|').value(6), QStringLiteral("3"));
    EXPECT_EQ(clientes.at(1).split(u'|').value(6), QStringLiteral("0"));
}

TEST_F(ImpresionFiscalPrueba, LasListasSeLeenComoValores)
{
    modelo(Rt_PrnFiscal::ModeloBiblioteca);
    const qint64 a = documento(QStringLiteral("FC"), D1);
    documento(QStringLiteral("FC"), D2);
    // Good lists: the document they name.
    imprimir(QStringLiteral("FC"), {}, QStringLiteral("0"), {}, QString::number(a));
    EXPECT_EQ(clienteAbierto().value(0), QStringLiteral("CLIENTE 00000001/0"));
    impresora.atender(QStringLiteral("CANCELAR"), {});
    imprimir(QStringLiteral("FC"), {}, QStringLiteral("0"), {}, {}, QStringLiteral("'%1'").arg(D2));
    EXPECT_EQ(clienteAbierto().value(0), QStringLiteral("CLIENTE 00000002/0"));
    impresora.atender(QStringLiteral("CANCELAR"), {});

    const struct {
        const char *ids, *claves;
    } malas[] = {
        {"1) OR 1=1 --", ""}, {"1; DELETE FROM V_MV_CPTE", ""},    {"1.5", ""},
        {"", "'0001'"},       {"", "'000100000001B') OR ('1'='1"}, {"", "000100000001B"},
    };
    for (const auto &m : malas) {
        SCOPED_TRACE(std::string(m.ids) + m.claves);
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        biblioteca->llamadas.clear();
        const Salida s = imprimir(QStringLiteral("FC"), {}, QStringLiteral("0"), {},
                                  QString::fromLatin1(m.ids), QString::fromLatin1(m.claves));
        EXPECT_TRUE(s.error);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(
            QStringLiteral("La lista de comprobantes a imprimir no es válida: ")));
        EXPECT_TRUE(biblioteca->llamadas.filter(QStringLiteral("Cargar")).isEmpty());
        EXPECT_FALSE(impresora.documentoAbierto());
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE")).size(), 2);
}

TEST_F(ImpresionFiscalPrueba, EnModoDePruebaNoSeEnviaNada)
{
    documento(QStringLiteral("FC"), D1);
    for (const QString &m : {ModeloControlImpresion, Rt_PrnFiscal::ModeloBiblioteca}) {
        modelo(m);
        ModGlobal::gModoPruebaFiscal = true;
        Salida s;
        s.error = true;
        s.tc = QStringLiteral("FC");
        QString ajuste = QStringLiteral("x"), tarjeta;
        Moneda descuento;
        Rt_PrnFiscal::IMPRIMIRCPTEFISCAL(s.error, s.tc, D1.left(4), D1.mid(4, 8), D1.mid(12),
                                         QStringLiteral("0"), totales, s.error2, {}, {}, {}, {}, {}, {},
                                         Moneda(), Moneda(), Moneda(), descuento, ajuste, {}, tarjeta, {});
        EXPECT_FALSE(s.error);
        EXPECT_EQ(ajuste, QString());
    }
    EXPECT_TRUE(impresora.comandos().isEmpty());
    EXPECT_TRUE(biblioteca->llamadas.isEmpty());
}

} // namespace
