// The numbering check against a loopback HTTPS server and the electronic document books it sets, on
// both engines: the queries by point of sale, type and letter, the books created or brought in line
// in both tables, and the failures that write no book.
#include "einvoice/servicio_afip_prueba.h"
#include "einvoice/solicitud_cae.h"
#include "einvoice/talonario_electronico.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/programa_informes_diferidos.h"
#include "platform/reloj.h"
#include "platform/secretos/secretos.h"
#include "startup/carga_configuracion.h"
#include "startup/configuracion.h"
#include "support/entorno_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/archivos_base.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace ModFacturacionElectronica;
using prueba::CertificadosPrueba;
using prueba::ServidorAFIP;

// A window without a screen whose text outlives it: the check drops the window when it succeeds.
QString g_textoVentanaNumeracion;
// Each call replaces the global with the whole text it is given, so the last text reported stays
// readable by lineas() after the check has destroyed the window.
class VentanaNumeracion : public VentanaMensajesSuplente {
protected:
    void textoCambiado(const QString &texto) override { g_textoVentanaNumeracion = texto; }
};

// The literals are read as Latin-1, one byte to a character. An accented letter saved as UTF-8
// would turn into two characters and never match, so expected rows are kept in plain ASCII.
QStringList textosNumeracion(std::initializer_list<const char *> textos)
{
    QStringList r;
    for (const char *t : textos)
        r << QString::fromLatin1(t);
    return r;
}

// Fixture whose loopback agency computes its answers instead of keeping a table: the number
// returned carries both the type and the point of sale asked for. An expected line therefore shows
// which query it came from, and a test makes one type fail by putting its code in tipoQueFalla or
// tipoBasura.
class NumeracionAFIP : public prueba::ConServicioAFIP {
protected:
    void SetUp() override
    {
        ConServicioAFIP::SetUp();
        // Setting a factory returns the one in force before, which is held in m_fabrica so that
        // TearDown can put it back for other tests in the same process.
        m_fabrica = fijarFabricaVentanaMensajes([] { return std::make_unique<VentanaNumeracion>(); });
        // The global outlives a test, so without this a test could read the lines left by the one
        // before it.
        g_textoVentanaNumeracion.clear();
        // The business unit the check runs under; new books are expected to carry these four
        // characters, leading blanks included, in UNEGOCIO.
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // The last number of a type: its code times ten plus the point of sale.
        srv.wsfe = [this](const SoapAFIP::Elemento &op) -> std::string {
            // The status query is answered before anything else, because the code below takes the
            // request for a numbering query and reads CbteTipo and PtoVta from it.
            if (op.nombre == u"FEDummy")
                return "<FEDummyResponse><FEDummyResult><AppServer>OK</AppServer><DbServer>OK</DbServer>"
                       "<AuthServer>OK</AuthServer></FEDummyResult></FEDummyResponse>";
            const int tipo = op.texto_de(QStringLiteral("CbteTipo")).toInt();
            // The text after "FAULT:" is what the check is expected to show after "* ERROR: " in
            // the window.
            if (tipo == tipoQueFalla)
                return "FAULT:Punto de venta no habilitado";
            // Tags left open are not well-formed XML, which makes the client fail while reading
            // the answer and not because the agency refused.
            if (tipo == tipoBasura)
                return "<sin><cerrar>";
            // Type 51 at point of sale 3 gives 51 * 10 + 3 = 513, and type 206 at point 5 gives
            // 2065.
            const int n = tipo * 10 + op.texto_de(QStringLiteral("PtoVta")).toInt();
            return "<FECompUltimoAutorizadoResponse><FECompUltimoAutorizadoResult><CbteNro>" +
                   std::to_string(n) +
                   "</CbteNro></FECompUltimoAutorizadoResult></FECompUltimoAutorizadoResponse>";
        };
    }
    // Undoes SetUp from the inside out: the window goes while the test's factory is still in
    // place, then the former factory and an empty business unit are restored, and the base fixture
    // closes last.
    void TearDown() override
    {
        DescargaVentanaMensajes();
        fijarFabricaVentanaMensajes(std::move(m_fabrica));
        ModGlobal::gUnidadNegocio.clear();
        ConServicioAFIP::TearDown();
    }
    // The type argument is taken by reference, so it needs a variable; what the check leaves in it
    // is not looked at here.
    void verificar()
    {
        QString tipo;
        VerificaNumeracionAFIP(tipo);
    }
    // Keeps the lines in the order the window received them, so comparing the result with a list
    // checks the order and the count of the queries as well as their numbers.
    QStringList lineas(const char *prefijo) const
    {
        QStringList r;
        for (const QString &l : g_textoVentanaNumeracion.split(QStringLiteral("\r\n")))
            if (l.startsWith(QLatin1String(prefijo)))
                r << l;
        return r;
    }
    // "CODIGO TALONARIO A_SUC_DEFAULT A_ULTIMO_NRO" of each book of a table, in order.
    QStringList libros(const char *tabla)
    {
        QStringList r;
        // A row such as "FC 0 3 14" reads as book 0 of FC, point of sale 3, letter A at 14. The
        // code is trimmed so that padding in the column does not make rows differ.
        for (const auto &f :
             this->filas(QStringLiteral("SELECT CODIGO, TALONARIO, A_SUC_DEFAULT, A_ULTIMO_NRO FROM %1 "
                                        "ORDER BY CODIGO, TALONARIO")
                             .arg(QLatin1String(tabla))))
            r << QStringList{f[QStringLiteral("CODIGO")].textoNoNulo().trimmed(),
                             f[QStringLiteral("TALONARIO")].textoNoNulo(),
                             f[QStringLiteral("A_SUC_DEFAULT")].textoNoNulo(),
                             f[QStringLiteral("A_ULTIMO_NRO")].textoNoNulo()}
                     .join(u' ');
        return r;
    }
    // Returns the columns of one book under upper-case names, so lookups must be written in upper
    // case whatever the engine's spelling. A book that does not exist gives an empty map, in which
    // operator[] creates a default Valor.
    std::map<QString, Valor> libro(const char *tabla, const char *codigo, int talonario)
    {
        // The arg() with two texts fills %1 and %2 in one pass; the number then takes the lowest
        // mark left, %3.
        const auto f = this->filas(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = '%2' AND TALONARIO = %3")
                                       .arg(QLatin1String(tabla), QLatin1String(codigo))
                                       .arg(talonario));
        std::map<QString, Valor> r;
        if (!f.isEmpty())
            for (auto it = f[0].begin(); it != f[0].end(); ++it)
                r[it.key().toUpper()] = it.value();
        return r;
    }

    FabricaVentanaMensajes m_fabrica;
    // With -1 no type fails: an absent or unreadable CbteTipo becomes 0 and the codes are
    // positive, so neither condition in the server can hold.
    int tipoQueFalla = -1;
    int tipoBasura = -1;
};

// One point of sale means three document kinds times four letters, twelve queries, in the order
// FC, NC, ND and within each A, B, M, C.
TEST_F(NumeracionAFIP, UnPuntoDeVentaConsultaDoceVecesYArmaSusTalonarios)
{
    ajuste("PV_EFACTURA", QStringLiteral("0003"));
    verificar();
    // The numbers give away the type codes sent: 513 is type 51 for invoice M, 33 is type 3 for
    // credit note A and 123 is type 12 for debit note C, all at point 3.
    const QStringList esperadas = textosNumeracion({
        "Ultimo Comprobante: 13 Suc: 0003 Letra A TC: FC",
        "Ultimo Comprobante: 63 Suc: 0003 Letra B TC: FC",
        "Ultimo Comprobante: 513 Suc: 0003 Letra M TC: FC",
        "Ultimo Comprobante: 113 Suc: 0003 Letra C TC: FC",
        "Ultimo Comprobante: 33 Suc: 0003 Letra A TC: NC",
        "Ultimo Comprobante: 83 Suc: 0003 Letra B TC: NC",
        "Ultimo Comprobante: 533 Suc: 0003 Letra M TC: NC",
        "Ultimo Comprobante: 133 Suc: 0003 Letra C TC: NC",
        "Ultimo Comprobante: 23 Suc: 0003 Letra A TC: ND",
        "Ultimo Comprobante: 73 Suc: 0003 Letra B TC: ND",
        "Ultimo Comprobante: 523 Suc: 0003 Letra M TC: ND",
        "Ultimo Comprobante: 123 Suc: 0003 Letra C TC: ND",
    });
    EXPECT_EQ(lineas("Ultimo Comprobante"), esperadas);
    EXPECT_FALSE(HayVentanaMensajes());
    // Types without books get book 0 at the point of sale in both tables.
    const QStringList nuevos =
        textosNumeracion({"CBCT 0 3 1", "CBFP 0 3 1", "FC 0 3 14", "NC 0 3 34", "ND 0 3 24"});
    // CBCT and CBFP are not queried and start at 1. The other three hold the letter A answer plus
    // one: 13, 33 and 23 become 14, 34 and 24.
    EXPECT_EQ(libros("V_TA_CPTE"), nuevos);
    EXPECT_EQ(libros("TA_COMPROBANTES"), nuevos);
    auto fc = libro("V_TA_CPTE", "FC", 0);
    // The book stores the next number to use, not the last granted: B goes from 63 to 64, C from
    // 113 to 114 and M from 513 to 514. X has no query and starts at 1.
    EXPECT_EQ(fc[QStringLiteral("B_ULTIMO_NRO")].CLng(), 64);
    EXPECT_EQ(fc[QStringLiteral("C_ULTIMO_NRO")].CLng(), 114);
    EXPECT_EQ(fc[QStringLiteral("M_ULTIMO_NRO")].CLng(), 514);
    EXPECT_EQ(fc[QStringLiteral("X_ULTIMO_NRO")].CLng(), 1);
    EXPECT_EQ(fc[QStringLiteral("M_NRO_HASTA")].CLng(), 99999999);
    // Letters E and R are outside LETRAS "ABCMX", so their point of sale and upper limit stay at 0
    // while the letters in use run to 99999999.
    EXPECT_EQ(fc[QStringLiteral("E_SUC_DEFAULT")].CLng(), 0);
    EXPECT_EQ(fc[QStringLiteral("R_NRO_HASTA")].CLng(), 0);
    EXPECT_EQ(fc[QStringLiteral("LETRAS")].textoNoNulo(), QStringLiteral("ABCMX"));
    EXPECT_EQ(fc[QStringLiteral("SISTEMA")].textoNoNulo(), QStringLiteral("Vadoza"));
    EXPECT_EQ(fc[QStringLiteral("DESCRIPCION")].textoNoNulo(), QStringLiteral("FACTURA"));
    EXPECT_EQ(fc[QStringLiteral("UNEGOCIO")].textoNoNulo(), QStringLiteral("   1"));
    EXPECT_EQ(libro("TA_COMPROBANTES", "NC", 0)[QStringLiteral("DEBEHABER")].textoNoNulo(),
              QStringLiteral("H"));
}

// With both settings filled the credit point is gone through first, then the ordinary one, and the
// same letter and kind map to different type codes in the two.
TEST_F(NumeracionAFIP, ElPuntoDeVentaDeCreditoConsultaLosTiposMiPyME)
{
    ajuste("PV_eFacturaCredito", QStringLiteral("0005"));
    ajuste("PV_EFACTURA", QStringLiteral("0003"));
    verificar();
    // Letter B of FC is type 206 at the credit point, 206 * 10 + 5 = 2065, and type 6 at the
    // ordinary one, 6 * 10 + 3 = 63.
    const QStringList fcB = lineas("Ultimo Comprobante").filter(QStringLiteral("Letra B TC: FC"));
    EXPECT_EQ(fcB, (QStringList{QStringLiteral("Ultimo Comprobante: 2065 Suc: 0005 Letra B TC: FC"),
                                QStringLiteral("Ultimo Comprobante: 63 Suc: 0003 Letra B TC: FC")}));
    EXPECT_EQ(lineas("Ultimo Comprobante").size(), 24);
}

// A book is matched by its code and point of sale. When one matches, its numbering columns change
// and its description, letters and business unit stay.
TEST_F(NumeracionAFIP, LosTalonariosQueExistenSeActualizanSoloEnSusNumeros)
{
    // FC 1 is at point 3 and must be updated. NC 2 belongs to point 1 and must be left alone. CBCT
    // 5 is at point 3 but its type is not queried, so its 77 must survive.
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, LETRAS, UNEGOCIO, A_SUC_DEFAULT, "
        "A_ULTIMO_NRO, "
        "B_SUC_DEFAULT) VALUES ('FC', 1, 'Factura propia', 'AB', '   9', 3, 5, 3), "
        "('NC', 2, 'Nota', 'A', NULL, 1, 9, 1), ('CBCT', 5, 'Cobranza', 'X', NULL, 3, 77, 3)"));
    db->gCnn().Execute(QStringLiteral(
        "INSERT INTO TA_COMPROBANTES (CODIGO, SISTEMA, TALONARIO, DESCRIPCION, A_SUC_DEFAULT, A_ULTIMO_NRO) "
        "VALUES ('FC', 'VADOZA', 1, 'Factura propia', 3, 5), ('NC', 'VADOZA', 7, 'Nota', 1, 9)"));
    ajuste("PV_EFACTURA", QStringLiteral("0003"));
    verificar();
    // NC has no book at point 3, so one is added under the highest book number of that code plus
    // one: 2 gives 3 here, and in the other table 7 gives 8. The count is by code, since CBCT 5
    // does not push NC to 6.
    EXPECT_EQ(libros("V_TA_CPTE"), textosNumeracion({"CBCT 5 3 77", "CBFP 0 3 1", "FC 1 3 14", "NC 2 1 9",
                                                     "NC 3 3 34", "ND 0 3 24"}));
    EXPECT_EQ(libros("TA_COMPROBANTES"), textosNumeracion({"CBCT 0 3 1", "CBFP 0 3 1", "FC 1 3 14",
                                                           "NC 7 1 9", "NC 8 3 34", "ND 0 3 24"}));
    // The update fills the M and X columns too, although this book's own LETRAS is "AB" and stays
    // so; its unit "   9" also outlasts the "   1" in force.
    auto fc = libro("V_TA_CPTE", "FC", 1);
    EXPECT_EQ(fc[QStringLiteral("DESCRIPCION")].textoNoNulo(), QStringLiteral("Factura propia"));
    EXPECT_EQ(fc[QStringLiteral("LETRAS")].textoNoNulo(), QStringLiteral("AB"));
    EXPECT_EQ(fc[QStringLiteral("UNEGOCIO")].textoNoNulo(), QStringLiteral("   9"));
    EXPECT_EQ(fc[QStringLiteral("M_SUC_DEFAULT")].CLng(), 3);
    EXPECT_EQ(fc[QStringLiteral("X_NRO_HASTA")].CLng(), 99999999);
    EXPECT_EQ(libro("TA_COMPROBANTES", "FC", 1)[QStringLiteral("B_ULTIMO_NRO")].CLng(), 64);
}

// Calls the routine for one book directly, to fix how it treats the unit, the number texts and the
// point of sale apart from any query.
TEST_F(NumeracionAFIP, ElArmadoDeUnTalonario)
{
    // An empty text, blanks, or the word NULL in either case with blanks around it are stored as a
    // database null; "7" is stored as a value.
    const struct {
        const char *unidad;
        bool nula;
    } unidades[] = {{"", true}, {"   ", true}, {"NULL", true}, {" null ", true}, {"7", false}};
    // Every unit gets its own point of sale, so each call creates a new book instead of updating
    // the last. The unit "7" lands on point 5, which is read again after the loop.
    int pv = 1;
    for (const auto &u : unidades) {
        // The code goes in as "fc" and is found as FC. Among the last numbers, "120" becomes 121
        // and "7" becomes 8, while "0" and an empty text both become 1.
        ActualizaTalonarioElectronico(QStringLiteral("fc"), QString::number(pv),
                                      QString::fromLatin1(u.unidad), QStringLiteral("120"), QString(),
                                      QStringLiteral("7"), QStringLiteral("0"), QString(), false);
        const auto f = this->filas(
            QStringLiteral(
                "SELECT UNEGOCIO, A_ULTIMO_NRO, B_ULTIMO_NRO, C_ULTIMO_NRO, M_ULTIMO_NRO, X_ULTIMO_NRO "
                "FROM V_TA_CPTE WHERE CODIGO = 'FC' AND A_SUC_DEFAULT = %1")
                .arg(pv));
        // An assertion that stops the test, because f[0] is read right after and would be out of
        // range with no row.
        ASSERT_EQ(f.size(), 1) << u.unidad;
        EXPECT_EQ(f[0][QStringLiteral("UNEGOCIO")].esNull(), u.nula) << u.unidad;
        const QStringList numeros = {f[0][QStringLiteral("A_ULTIMO_NRO")].textoNoNulo(),
                                     f[0][QStringLiteral("B_ULTIMO_NRO")].textoNoNulo(),
                                     f[0][QStringLiteral("C_ULTIMO_NRO")].textoNoNulo(),
                                     f[0][QStringLiteral("M_ULTIMO_NRO")].textoNoNulo(),
                                     f[0][QStringLiteral("X_ULTIMO_NRO")].textoNoNulo()};
        EXPECT_EQ(numeros, textosNumeracion({"121", "1", "8", "1", "1"}));
        ++pv;
    }
    // The unit is right-aligned to four characters, so "7" is stored as three blanks and a 7.
    EXPECT_EQ(this->filas(QStringLiteral(
                  "SELECT UNEGOCIO FROM V_TA_CPTE WHERE A_SUC_DEFAULT = 5"))[0][QStringLiteral("UNEGOCIO")]
                  .textoNoNulo(),
              QStringLiteral("   7"));
    // Another code, or a point of sale that is no number: nothing is written.
    const QStringList antes = libros("V_TA_CPTE");
    // A code it does not handle returns quietly, unlike a malformed point of sale, which raises
    // ErrorVB.
    ActualizaTalonarioElectronico(QStringLiteral("OT"), QStringLiteral("3"), QString(), QStringLiteral("1"),
                                  {}, {}, {}, {}, false);
    // Letters, SQL text, an empty text and a number of five digits are refused before a statement
    // runs; the lists compared below confirm that the books did not change.
    for (const char *malo : {"00A3", "3 OR 1=1", "", "12345"})
        EXPECT_THROW(ActualizaTalonarioElectronico(QStringLiteral("FC"), QString::fromLatin1(malo), QString(),
                                                   QStringLiteral("1"), {}, {}, {}, {}, false),
                     ErrorVB)
            << malo;
    EXPECT_EQ(libros("V_TA_CPTE"), antes);
    EXPECT_TRUE(libros("TA_COMPROBANTES").size() == antes.size());
}

// Goes through the stops in turn, unloading the window between cases so that one case's text and
// buttons do not carry over to the next.
TEST_F(NumeracionAFIP, LoQueDetieneLaVerificacionNoEscribeTalonarios)
{
    // A blank setting is skipped without a line; with none set the window ends with the error line.
    ajuste("PV_EFACTURA", QStringLiteral("   "));
    verificar();
    EXPECT_TRUE(lineas("Ultimo Comprobante").isEmpty());
    EXPECT_TRUE(g_textoVentanaNumeracion.endsWith(QStringLiteral("* ERROR: \r\n")));
    // After a failure the close button is shown so that the user can read the text, whereas a
    // success drops the window by itself.
    EXPECT_TRUE(VentanaMensajes().CerrarVisible());
    EXPECT_TRUE(libros("V_TA_CPTE").isEmpty());
    DescargaVentanaMensajes();

    // A query that fails, or an answer that is not XML: the service's text, no book of that point of sale.
    ajuste("PV_EFACTURA", QStringLiteral("0003"));
    // Types 3 and 8 are credit notes A and B, asked for after the four invoice letters have been
    // answered. The empty tables below thus show that books wait for all answers of a point of
    // sale instead of being written as they come.
    for (const int tipo : {3, 8}) {
        // One kind of failure is armed in each pass and the other is held at -1, so the message
        // expected below can have one cause.
        tipoQueFalla = tipo == 3 ? 3 : -1;
        tipoBasura = tipo == 8 ? 8 : -1;
        verificar();
        EXPECT_TRUE(g_textoVentanaNumeracion.contains(
            tipo == 3 ? QStringLiteral("* ERROR: Punto de venta no habilitado")
                      : QStringLiteral("* ERROR: La respuesta")))
            << g_textoVentanaNumeracion.toStdString();
        EXPECT_TRUE(libros("V_TA_CPTE").isEmpty());
        EXPECT_TRUE(libros("TA_COMPROBANTES").isEmpty());
        DescargaVentanaMensajes();
    }
    // Both failures are switched off, leaving the certificate as the one thing that can stop the
    // next check.
    tipoQueFalla = tipoBasura = -1;

    // A wrong certificate path: its message, no book.
    ajuste("RUTA_CRT", m_carpeta.filePath(QStringLiteral("no_esta.crt")));
    verificar();
    EXPECT_TRUE(g_textoVentanaNumeracion.contains(
        QStringLiteral("* ERROR: La ruta informada del certificado (.crt)")));
    // The certificate is refused before any number is obtained, so the window holds no numbering
    // line.
    EXPECT_TRUE(lineas("Ultimo Comprobante").isEmpty());
    EXPECT_TRUE(libros("V_TA_CPTE").isEmpty());
}

} // namespace
