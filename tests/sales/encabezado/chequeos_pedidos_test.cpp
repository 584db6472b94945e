// Order notes and their documents, on the engine of this run: the stored order note whose number is
// typed (its applying documents, its load, viewing only when applied), the articles of an invoice
// made from a delivery note or an order note, the replenishment button and today's order note of
// the user's unit holding an article.
#include "sales/encabezado/chequeos_pedidos.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/estado_ventas_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// The returned text is already a finished SQL value, so callers put it into a statement without
// quotes of their own, and a code with an apostrophe such as O'B can be inserted too. Formatting
// with 25 comes first, so that the rows hold the code in its formatted form and not as typed.
QString articuloDePedidos(const char *codigo)
{
    return DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 25)));
}

// Each callback of the environment e writes a line into pasos instead of touching a form. The
// tests compare the whole list, so a call that is missing, repeated or out of order fails them.
class ChequeosPedidos : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        // The unit is a global and ValidacionesNotasPedidos replaces it with the unit of the note
        // it loads. It is kept here and put back in TearDown, so that a later test does not start
        // in unit 7.
        unidadAntes = ModGlobal::gUnidadNegocio;
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // Order note 12 of customer C15 in unit 7, applied by an invoice and a delivery note and
        // carried by a trip; note 13 carried by a trip only; note 14 stored without a unit; note 15
        // is not stored but has a link left over.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, UNEGOCIO) "
                                "VALUES ('NP', '000100000012X', 0, ' C15 ', '   7'), "
                                "('NP', '000100000013X', 0, 'C16', '   7'), "
                                "('NP', '000100000014X', 0, 'C17', NULL), "
                                "('RM', '000100000015X', 0, 'C17', '   7')"));
        // The ORIGEN columns name the order note and the first five name the document that applies
        // it. Note 12 has three rows here, VJ, FC and RM, but the VJ one does not count as an
        // application: the message expected below lists FC and RM alone.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MV_APLICACION (TC, IdComprobante, SUCURSAL, NUMERO, LETRA, "
                                "TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
                                "('VJ', '000100000003 ', '0001', '00000003', ' ', 'NP', '0001', '00000012', "
                                "'X'), "
                                "('FC', '000300000041A', '0003', '00000041', 'A', 'NP', '0001', '00000012', "
                                "'X'), "
                                "('RM', '000200000007R', '0002', '00000007', 'R', 'NP', '0001', '00000012', "
                                "'X'), "
                                "('VJ', '000100000004 ', '0001', '00000004', ' ', 'NP', '0001', '00000013', "
                                "'X'), "
                                "('FC', '000300000042A', '0003', '00000042', 'A', 'NP', '0001', '00000015', "
                                "'X')"));
        f.CmbTC = {ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP"))};
        f.SeleccionaTC(0);
        // Records the field and the text it holds at the moment of validation, then accepts it.
        // The text matters: the account is stored as ' C15 ' and must already be trimmed to C15
        // when this is called.
        f.seams.CampoValida = [this](int i) {
            pasos << QStringLiteral("valida ") + f.txtfields[std::size_t(i)].DataField + u' ' +
                         f.txtfields[std::size_t(i)].Text;
            return true;
        };
        e.GrabarEnabled = [this](bool b) {
            pasos << (b ? QStringLiteral("grabar si") : QStringLiteral("grabar no"));
        };
        e.InicializaGrids = [this] { pasos << QStringLiteral("grillas"); };
        // Notes the type, the joined key and whether initialising was asked for. Without
        // Inicializar the third place is filled with an empty text, so the line would simply lack
        // its last word.
        e.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
            pasos << QStringLiteral("carga %1 %2%3")
                         .arg(a.TC, a.SucNroLetra,
                              a.Inicializar ? QStringLiteral(" inicializando") : QString());
        };
        e.DetalleOn = [this](bool b) { pasos << QStringLiteral("detalle %1").arg(b); };
    }
    void TearDown() override
    {
        ModGlobal::gUnidadNegocio = unidadAntes;
        prueba::ConEsquema::TearDown();
    }
    // Puts the three key parts in as a user would type them, without padding. Joining them is left
    // to the code under test: "1", "12" and "X" must become 000100000012X.
    void clave(const char *suc, const char *nro, const char *letra)
    {
        prueba::campo(f, "SUCURSAL") = QString::fromLatin1(suc);
        prueba::campo(f, "NUMERO") = QString::fromLatin1(nro);
        prueba::campo(f, "LETRA") = QString::fromLatin1(letra);
    }

    QString unidadAntes;
    EstadoVentas f;
    // The two flags start at opposite values, so a test that expects true and false afterwards
    // proves that both were written.
    bool bloqueado = false, lineasBloqueadas = true;
    // Built from f and the two flags, which therefore have to be declared before it: members are
    // initialised in the order of their declaration. The flags are read back directly after the
    // call to see what was set through e.
    EntornoNotaPedido e{f, bloqueado, lineasBloqueadas};
    QStringList pasos;
    DialogosDePrueba dialogos;
};

// An applied note raises one question. Even with No as the answer the note is loaded, but saving
// ends up off.
TEST_F(ChequeosPedidos, NotaDePedidoAplicadaSoloSeVe)
{
    clave("1", "12", "X");
    // The answer has to be queued before the call, since the dialog is raised and answered inside
    // ValidacionesNotasPedidos.
    dialogos->responder(vbNo);
    QString mensaje;
    ValidacionesNotasPedidos(e, mensaje);
    // Every applying document goes on its own line, parted by a carriage return, as type, hyphen
    // and identifier. The trip 000100000003 also points at note 12 and must not appear.
    const QString lista =
        QStringLiteral("La Nota de Pedido Ingresada, se encuentra afectada por los siguientes "
                       "comprobantes : \rFC-000300000041A\rRM-000200000007R");
    const QString texto =
        lista + QStringLiteral("\rNo se podrá modificar el comprobante solamente podrá visualizarlo.");
    EXPECT_EQ(mensaje, texto);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, texto);
    EXPECT_EQ(dialogos->vistos()[0].icono, vbQuestion);
    EXPECT_EQ(dialogos->vistos()[0].botones, vbYesNo);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al Operador"));
    // Saving is enabled on entry, turned off before the grids are prepared, and turned off once
    // more after the detail is switched on. That last step is the one that decides the final
    // state.
    EXPECT_EQ(pasos,
              (QStringList{QStringLiteral("grabar si"), QStringLiteral("grabar no"),
                           QStringLiteral("grillas"), QStringLiteral("carga NP 000100000012X inicializando"),
                           QStringLiteral("valida CUENTA C15"), QStringLiteral("detalle 1"),
                           QStringLiteral("grabar no")}));
    EXPECT_TRUE(bloqueado);
    EXPECT_FALSE(lineasBloqueadas);
    // The unit moved from '   1' to '   7', the UNEGOCIO stored with note 12.
    EXPECT_EQ(ModGlobal::gUnidadNegocio, QStringLiteral("   7"));
}

// Without an applying invoice or delivery note there is no question. A stored note is loaded and
// locks the header flag, while a number that is not stored stops after saving has been enabled.
TEST_F(ChequeosPedidos, NotasDePedidoNoAplicadas)
{
    const QStringList cargada13{QStringLiteral("grabar si"), QStringLiteral("grillas"),
                                QStringLiteral("carga NP 000100000013X inicializando"),
                                QStringLiteral("valida CUENTA C16"), QStringLiteral("detalle 1")};
    const QStringList cargada14{QStringLiteral("grabar si"), QStringLiteral("grillas"),
                                QStringLiteral("carga NP 000100000014X inicializando"),
                                QStringLiteral("valida CUENTA C17"), QStringLiteral("detalle 1")};
    // Note 13 is loaded although a trip carries it. Note 14 has a Null unit, so the user's '   1'
    // stays. Number 15 exists as RM but not as NP, and neither that row nor its leftover FC link
    // makes it a stored note. In the last row the apostrophes are part of the typed key, which
    // then matches nothing.
    const struct {
        const char *nombre, *suc, *nro, *letra;
        QStringList pasos;
        const char *unidad;
        bool bloqueado;
    } casos[] = {
        {"llevada solo por un viaje", "0001", "00000013", "X", cargada13, "   7", true},
        {"sin unidad de negocio", "1", "14", "X", cargada14, "   1", true},
        {"numero nuevo con vinculos", "1", "15", "X", {QStringLiteral("grabar si")}, "   1", false},
        {"clave con apostrofos", "0'01", "12' OR '1'='1", "X", {QStringLiteral("grabar si")}, "   1", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        clave(c.suc, c.nro, c.letra);
        // The cases share one fixture, so what a load changes has to be undone first: note 13
        // leaves unit '   7' and bloqueado true, which would spoil the expectations of the rows
        // after it.
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        bloqueado = false;
        lineasBloqueadas = true;
        pasos.clear();
        QString mensaje;
        ValidacionesNotasPedidos(e, mensaje);
        EXPECT_TRUE(dialogos->vistos().isEmpty());
        EXPECT_EQ(pasos, c.pasos);
        EXPECT_EQ(ModGlobal::gUnidadNegocio, QLatin1String(c.unidad));
        EXPECT_EQ(bloqueado, c.bloqueado);
        EXPECT_FALSE(f.mHayError);
    }
}

// The two checks differ on a missing article: for a delivery note it is refused with a message,
// for an order note the user decides.
TEST_F(ChequeosPedidos, ArticulosDelRemitoYDelPedido)
{
    // 1003 and O'B belong to delivery note 15 and 2001 to order note 12, so an article of one
    // document can be tried against the other.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, "
                            "Cantidad) VALUES ('RM', '000100000015X', 0, %1, 1), "
                            "('NP', '000100000012X', 0, %2, 1), ('RM', '000100000015X', 0, %3, 1)")
                 .arg(articuloDePedidos("1003"), articuloDePedidos("2001"), articuloDePedidos("O'B")));
    const QString NoEnRemito =
        QStringLiteral("En la facturación de Remitos no puede incluir artículos que no "
                       "se hayan informado en el Remito original");
    const struct {
        const char *nombre, *codigo;
        bool esta;
    } remitos[] = {
        {"en el remito", "1003", true},
        {"con blancos alrededor", "  1003 ", true},
        {"con apostrofo", "O'B", true},
        {"del pedido, no del remito", "2001", false},
        {"palabras de SQL", "1003' OR '1'='1", false},
    };
    for (const auto &c : remitos) {
        SCOPED_TRACE(c.nombre);
        QString mensaje;
        ADODB::Recordset rs;
        // This check takes the identifier already joined, while ValidaArticulosPedido below takes
        // branch, number and letter apart.
        EXPECT_EQ(ValidaArticulosRemito(QString::fromLatin1(c.codigo), QStringLiteral("000100000015X"),
                                        mensaje, rs),
                  c.esta);
        EXPECT_EQ(mensaje, c.esta ? QString() : NoEnRemito);
        // The recordset is handed in by the caller but must come back closed, whether the article
        // was found or not.
        EXPECT_NE(rs.State(), ADODB::adStateOpen);
    }

    const struct {
        const char *nombre, *codigo;
        int respuesta; // 0: not asked
        bool acepta;
    } pedidos[] = {
        {"en el pedido", " 2001", 0, true},
        {"falta y se acepta", "1003", vbYes, true},
        {"falta y se rechaza", "1003", vbNo, false},
    };
    for (const auto &c : pedidos) {
        SCOPED_TRACE(c.nombre);
        // Forgets the dialogs of the previous case; otherwise the count below would include them.
        dialogos->limpiar();
        // An answer is queued just for the cases that should ask, so 2001, which is in the note,
        // has to pass without a question.
        if (c.respuesta)
            dialogos->responder(c.respuesta);
        ADODB::Recordset rs;
        EXPECT_EQ(ValidaArticulosPedido(QString::fromLatin1(c.codigo), QStringLiteral("0001"),
                                        QStringLiteral("00000012"), QStringLiteral("X"), rs),
                  c.acepta);
        // An assertion and not an expectation, because the lines after it read the first dialog
        // and need it to exist.
        ASSERT_EQ(dialogos->vistos().size(), c.respuesta ? 1 : 0);
        if (c.respuesta) {
            EXPECT_EQ(dialogos->vistos()[0].texto,
                      QStringLiteral(
                          "El Articulo que esta introduciendo no existe en el pedido, es esto correcto?"));
            EXPECT_EQ(dialogos->vistos()[0].icono, vbQuestion);
            EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Facturación de Notas de Pedido"));
        }
    }
}

// The result has three states. For an order note it tells whether the account is the distribution
// centre's, ignoring case and outer blanks, so " cd01 " equals "CD01". For another type such as FC
// it is empty, even when the account matches.
TEST(ReposicionDePedidos, SoloLaCuentaDelCentroDeDistribucion)
{
    EXPECT_EQ(HabilitaReposicion(QStringLiteral("NP"), QStringLiteral(" cd01 "), QStringLiteral("CD01")),
              std::optional<bool>(true));
    EXPECT_EQ(HabilitaReposicion(QStringLiteral("NP"), QStringLiteral("C15"), QStringLiteral("CD01")),
              std::optional<bool>(false));
    EXPECT_EQ(HabilitaReposicion(QStringLiteral("FC"), QStringLiteral("CD01"), QStringLiteral("CD01")),
              std::nullopt);
}

// Today's open order note of the unit holding the article, whatever time its date carries.
TEST_F(ChequeosPedidos, PedidoDelDiaDeLaUnidad)
{
    // The day is passed to SentenciaSQL1 as an argument, so the test does not depend on the clock.
    const QDate hoy(2026, 3, 9);
    // preparacion goes into the statement without quotes, because it has to carry either the word
    // NULL or a date that brings its own quotes. The other texts are quoted by the statement
    // itself.
    const auto nota = [this](const char *id, const char *fecha, const char *preparacion, int anulada,
                             const char *unidad) {
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, "
                                "FECHAPREPARACION, ANULADA, FINALIZADA, UNEGOCIO) VALUES ('NP', '%1', 0, "
                                "'%2', %3, %4, 0, '%5')")
                     .arg(QLatin1String(id), QLatin1String(fecha), QLatin1String(preparacion))
                     .arg(anulada)
                     .arg(QLatin1String(unidad)));
        ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, "
                                     "IDARTICULO, Cantidad) VALUES ('NP', '%1', 0, %2, 5)")
                          .arg(QLatin1String(id), articuloDePedidos("T'1")));
    };
    // The day runs from its midnight up to, but not including, the next one: 2026-03-09 00:00:00
    // is found and 2026-03-10 00:00:00 is not. The last three rows are dated today and each fails
    // on one other point: prepared, cancelled, or of another unit.
    const struct {
        const char *nombre, *fecha, *preparacion;
        int anulada;
        const char *unidad;
        bool hallado;
    } casos[] = {
        {"de hoy, con su hora", "2026-03-09 15:30:00", "NULL", 0, "   7", true},
        {"de hoy, a medianoche", "2026-03-09 00:00:00", "NULL", 0, "   7", true},
        {"de ayer", "2026-03-08 23:59:00", "NULL", 0, "   7", false},
        {"de mañana", "2026-03-10 00:00:00", "NULL", 0, "   7", false},
        {"preparado", "2026-03-09 10:00:00", "'2026-03-09 11:00:00'", 0, "   7", false},
        {"anulado", "2026-03-09 10:00:00", "NULL", 1, "   7", false},
        {"de otra unidad", "2026-03-09 10:00:00", "NULL", 0, "   8", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The same identifier is inserted again in each case, so the previous note and its lines
        // must go first. The FECHA condition spares rows without a date, which is how SetUp
        // inserts its notes.
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS WHERE TC = 'NP'"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'NP' AND FECHA IS NOT NULL"));
        nota("000100000099X", c.fecha, c.preparacion, c.anulada, c.unidad);
        // The article has a leading blank and the unit lacks its padding, yet they must match the
        // formatted article and '   7' in the tables. The values travel apart from the text, in
        // consulta.valores.
        const ADODB::Sentencia consulta = SentenciaSQL1(QStringLiteral(" T'1"), QStringLiteral("7"), hoy);
        QString sql = consulta.texto;
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, consulta.valores);
        ASSERT_EQ(rs.State(), ADODB::adStateOpen);
        EXPECT_EQ(!rs.Eof(), c.hallado);
        if (!rs.Eof()) {
            EXPECT_EQ(rs.Fields(QStringLiteral("IDCOMPROBANTE")).Value().textoNoNulo(),
                      QStringLiteral("000100000099X"));
            // Compared as a number, so the way the engine writes the quantity as text does not
            // matter.
            EXPECT_EQ(ToziJix2::TextoANumero(rs.Fields(QStringLiteral("Cantidad")).Value().textoNoNulo()), 5);
        }
        gDB_Dll().CierraRecordset(rs);
    }
    // Another article of that note is not found.
    const ADODB::Sentencia consulta = SentenciaSQL1(QStringLiteral("T2"), QStringLiteral("   8"), hoy);
    QString sql = consulta.texto;
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, consulta.valores);
    // The last case of the loop left an open note of this day in unit '   8'. Asking for that same
    // unit leaves the article as the sole reason for finding nothing.
    EXPECT_TRUE(rs.Eof());
    gDB_Dll().CierraRecordset(rs);
}

} // namespace
