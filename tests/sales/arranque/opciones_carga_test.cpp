// The second half of the sales form's load without windows: the mode caption, the currency and lot
// choices, the single-type launch values, the numbering check's condition, the load's trap; the
// point-of-sale server's text and mark on both engines; the supplier-debit batch with doubles.
#include "sales/arranque/lote_debitos.h"
#include "sales/arranque/opciones_carga.h"

#include "db/db_prueba.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/lector_ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/log_errores_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

using prueba::lectorDeAjustes;

TEST(OpcionesCarga, CaptionDelModoLaUltimaFilaQueValeGana)
{
    // The first row has the modification flag on and still expects the delivery caption, so the
    // launch parameter outranks the flag. ModificacionPedidos gets the modification caption with
    // the flag off, and SoloRemitos, with no caption of its own, falls back to the general one.
    const struct {
        bool modificacion;
        const char *parametro;
        const char *caption;
    } casos[] = {
        {true, "RemitosReparto", "Carga de Comprobantes - REMITOS PARA REPARTO"},
        {false, "DevolucionProveedores", "Carga de Comprobantes DEVOLUCION A PROVEEDORES"},
        {false, "DebitosProveedoresX", "Carga de Comprobantes - DEBITOS A PROVEEDORES"},
        {false, "ModificacionPedidos", "Modificacion - Consulta - Comprobantes de Vadoza"},
        {true, "", "Modificacion - Consulta - Comprobantes de Vadoza"},
        {false, "SoloRemitos", "Carga de Comprobantes de Vadoza"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CaptionCarga(c.modificacion, BanderasDeLanzamiento(QString::fromLatin1(c.parametro))),
                  QString::fromLatin1(c.caption))
            << c.parametro;
}

TEST(OpcionesCarga, MonedaLoteYValoresPorDefecto)
{
    // The setting counts currencies from 1 and the list from 0, so "2" selects index 1. Zero,
    // blanks and text select nothing, which is not the same as index 0.
    const struct {
        const char *valor;
        std::optional<int> indice;
    } monedas[] = {{"2", 1}, {"1", 0}, {"abc", std::nullopt}, {"0", std::nullopt}, {" ", std::nullopt}};
    for (const auto &m : monedas)
        EXPECT_EQ(
            IndiceMonedaCarga(
                lectorDeAjustes({{QStringLiteral("MonedaVadoza"), QString::fromLatin1(m.valor)}}), true),
            m.indice)
            << m.valor;
    // The reader adds to this counter on each lookup. The value 2 is valid, so the empty result
    // can only come from the multi-currency argument being false.
    int lecturas = 0;
    EXPECT_EQ(IndiceMonedaCarga(
                  lectorDeAjustes({{QStringLiteral("MonedaVadoza"), QStringLiteral("2")}}, &lecturas), false),
              std::nullopt);
    EXPECT_EQ(lecturas, 0) << "without multi-currency the setting is not read";

    EstadoChkLote l = ChkLoteCarga(lectorDeAjustes({{QStringLiteral("UsaNroLote"), QStringLiteral("no")}}));
    EXPECT_FALSE(l.visible);
    EXPECT_FALSE(l.restaurar);
    // Asking for a serial number overrules the "no" of UsaNroLote: the box is shown and ticked.
    l = ChkLoteCarga(lectorDeAjustes({{QStringLiteral("UsaNroLote"), QStringLiteral("no")},
                                      {QStringLiteral("PideSerie"), QStringLiteral("SI")}}));
    EXPECT_TRUE(l.visible);
    EXPECT_TRUE(l.tildar);
    // A missing UsaNroLote does not count as "no". The box is shown unticked, with restaurar set
    // so that it can take its earlier state.
    l = ChkLoteCarga(lectorDeAjustes({}));
    EXPECT_TRUE(l.visible);
    EXPECT_TRUE(l.restaurar);
    EXPECT_FALSE(l.tildar);

    // A blank code falls back to A; any other is only trimmed.
    EXPECT_EQ(CodPidePrecio(QStringLiteral(" ")), QStringLiteral("A"));
    EXPECT_EQ(CodPidePrecio(QStringLiteral(" Z9 ")), QStringLiteral("Z9"));
    // Reading stops at the first character that is not a digit, so "12abc" gives 12. 99999999
    // gives 0 although it would fit a 32-bit int, so the accepted range is narrower than the
    // return type.
    EXPECT_EQ(EnteroAjuste(QStringLiteral("12abc")), 12);
    EXPECT_EQ(EnteroAjuste(QStringLiteral("99999999")), 0);
}

TEST(OpcionesCarga, ValoresQueDejanUnSoloTipo)
{
    const auto rec = ItemTipoUnico(QStringLiteral("rec"));
    ASSERT_TRUE(rec);
    // An item is the visible text, 30 blanks and then the code, as in the combo of types. The
    // launch value is matched without regard to case.
    EXPECT_EQ(*rec, QStringLiteral("Recepción de Equipo") + QString(30, u' ') + QStringLiteral("REC"));
    // The codes are read back through CodigoDeItem, which ties the item's layout to the function
    // that takes it apart. NCFP shows that a code may be longer than two letters.
    for (const char *v : {"NCFP", "FP", "FC", "NC", "ND", "PR"}) {
        const auto item = ItemTipoUnico(QString::fromLatin1(v));
        ASSERT_TRUE(item) << v;
        EXPECT_EQ(CodigoDeItem(*item), QString::fromLatin1(v));
    }
    EXPECT_FALSE(ItemTipoUnico(QStringLiteral("NP")));
    // Case is forgiven but blanks are not: "FC " is not taken as FC.
    EXPECT_FALSE(ItemTipoUnico(QStringLiteral("FC ")));
}

TEST(OpcionesCarga, VerificacionDeNumeracionSoloEnLaListaGeneral)
{
    // Base case for the checks below: with this setting, no launch mode and an FC, the answer is
    // true. Each later line changes one thing, so a false can be put down to that change.
    const LectorAjuste si = lectorDeAjustes({{QStringLiteral("USAFCELECTRONICA"), QStringLiteral("si")}});
    EXPECT_TRUE(VerificaNumeracionAlCargar(si, {}, QStringLiteral("FC")));
    EXPECT_TRUE(VerificaNumeracionAlCargar(si, {}, QStringLiteral("nd")));
    EXPECT_FALSE(VerificaNumeracionAlCargar(si, {}, QStringLiteral("RM")));
    EXPECT_FALSE(VerificaNumeracionAlCargar(lectorDeAjustes({}), {}, QStringLiteral("FC")));
    // Setting and type stay as in the case that gave true, so each mode turns the check off by
    // itself.
    for (const char *modo : {"SoloRemitos", "SoloNotasPedido", "DebitosProveedoresX", "RemitoTransferencia",
                             "SoloNotasPedidoCD"})
        EXPECT_FALSE(VerificaNumeracionAlCargar(si, BanderasDeLanzamiento(QString::fromLatin1(modo)),
                                                QStringLiteral("FC")))
            << modo;
}

TEST(OpcionesCarga, TrampaDeLaCargaCallaImagenYArchivoYPreguntaLoDemas)
{
    DialogosDePrueba dialogos;
    // Each paso runs one step of the load and handles the ErrorVB it throws, so one failing step
    // need not stop the next.
    ModGlobal::TrampaErrores t = TrampaFormLoad();
    int pasos = 0;
    // Errors 481 and 53 are passed over without a dialog, and the step after them still runs. A
    // missing picture or file must not stop the form from opening.
    t.paso([] { throw ErrorVB(481, QStringLiteral("Imagen no válida")); });
    t.paso([] { throw ErrorVB(53, QStringLiteral("No se encontró el archivo")); });
    t.paso([&] { ++pasos; });
    EXPECT_EQ(pasos, 1);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    // The answer has to be queued before the failing step, since the trap asks while that step is
    // being handled.
    dialogos->responder(vbAbort);
    t.paso([] { throw ErrorVB(5, QStringLiteral("Argumento no válido")); });
    // After Abort the trap does not run the steps it is given, so pasos stays at 1.
    t.paso([&] { ++pasos; });
    EXPECT_EQ(pasos, 1) << "Abort ends the load";
    EXPECT_TRUE(t.abandonada());
    EXPECT_TRUE(prueba::ultimaLineaLogErrores().contains(QStringLiteral("Form_Load")));
}

// ---- The point-of-sale server on this run's engine ------------------------------------------------

class ServidorTPVCarga : public prueba::ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        // A second database beside the one of the base fixture, so the point-of-sale connection is
        // separate from the main one.
        central = prueba::baseConEsquema();
    }
    void TearDown() override
    {
        // The global connection objects are reset first, because gDB_DllServidorTPV may still be
        // open on central when the database is released.
        reiniciarObjetosDB();
        central.reset();
        ConObjetoDB::TearDown();
    }
    // gDB_DllServidorTPV opened on the central database (the second one of this run).
    DB_Dll &abrirCentral()
    {
        DB_Dll &tpv = gDB_DllServidorTPV();
        tpv.gLogErr = carpeta.filePath(QStringLiteral("KDERR_TPV.LOG"));
        // SQLite is chosen through the server name and needs only the database name. PostgreSQL
        // takes host and port joined by a comma, and the test base's nombre() goes in as the
        // schema, with baseDatos() as the database.
        if (central->motor() == SqlDialecto::Motor::SQLite) {
            tpv.gServidor = QStringLiteral("SQLITE");
            tpv.gDBName = central->nombre();
        } else {
            const auto ci = prueba::conninfoPostgres();
            tpv.gServidor = ci.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")) + u',' +
                            ci.value(QStringLiteral("port"), QStringLiteral("5432"));
            tpv.gDBName = central->baseDatos();
            tpv.gUsuario = ci.value(QStringLiteral("user"));
            tpv.gUserPassWord = ci.value(QStringLiteral("password"));
            tpv.gExtended = QStringLiteral("Schema=%1;").arg(central->nombre()) + prueba::clavesTlsPostgres();
        }
        tpv.OpenServerADODB(false, ADODB::adUseClient, QString(), false, false);
        // A failed opening is reported here but does not stop the test, so the failures that
        // follow may be its consequence.
        EXPECT_TRUE(tpv.gOpenFlag);
        return tpv;
    }
    std::unique_ptr<prueba::BaseDePrueba> central;
};

TEST_F(ServidorTPVCarga, TextoDelServidorYMarcaDeConectado)
{
    const LectorAjuste cfg = lectorDeAjustes({{QStringLiteral("TPV_SERVER"), QStringLiteral(" srv1 ")},
                                              {QStringLiteral("TPV_DBNAME"), QStringLiteral("  central  ")}});
    // The same global object that abrirCentral opens later, so this reference sees the change from
    // closed to connected.
    DB_Dll &tpv = gDB_DllServidorTPV();
    // The first argument decides before anything else: when it is false the text is empty,
    // whatever the connection or the settings say.
    EXPECT_EQ(TextoServidorTPV(false, tpv, cfg), QString());
    // While closed, the names come from the settings. The database name loses its outer blanks,
    // and srv1 shows two blanks on each side.
    EXPECT_EQ(TextoServidorTPV(true, tpv, cfg), QStringLiteral("NO CONECTADO Srv:  srv1  db: central"));

    abrirCentral();
    // Once open, the names come from the connection object and no longer from the settings.
    EXPECT_EQ(TextoServidorTPV(true, tpv, cfg),
              QStringLiteral("Servidor: ") + tpv.gServidor + QStringLiteral(" Db: ") + tpv.gDBName);

    // Only the rows of this server are marked; a name holding an apostrophe stays a value.
    const QString servidor = DB_Dll::SQLValue(Valor(tpv.gServidor));
    ejecutar(tpv, QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, Server, CONECTADO) VALUES ('0001', %1, 0)")
                      .arg(servidor));
    ejecutar(tpv,
             QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, Server, CONECTADO) VALUES ('0002', 'otro', 0)"));
    // Counts the marked rows through CBool, so the check does not depend on how each engine stores
    // the flag.
    const auto marcadas = [&] {
        int n = 0;
        for (const auto &f : prueba::filasDe(tpv.gCnn(), QStringLiteral("SELECT CONECTADO FROM V_TA_TPV")))
            n += f.value(QStringLiteral("CONECTADO")).CBool() ? 1 : 0;
        return n;
    };
    // Only the text in gServidor is swapped; the open connection stays the same and still reaches
    // the same table. The real name is put back before the second marking.
    const QString real = tpv.gServidor;
    tpv.gServidor = QStringLiteral("x' OR '1'='1");
    MarcaServidorTPVConectado(tpv);
    // The whole text is compared with Server and equals neither row's name, so no row is marked.
    EXPECT_EQ(marcadas(), 0);
    tpv.gServidor = real;
    MarcaServidorTPVConectado(tpv);
    const auto filas =
        prueba::filasDe(tpv.gCnn(), QStringLiteral("SELECT CODIGO, CONECTADO FROM V_TA_TPV ORDER BY CODIGO"));
    ASSERT_EQ(filas.size(), 2);
    EXPECT_TRUE(filas[0].value(QStringLiteral("CONECTADO")).CBool());
    EXPECT_FALSE(filas[1].value(QStringLiteral("CONECTADO")).CBool());
}

// ---- The supplier-debit batch with doubles of the form ----------------------------------------------

const QString R1 = QStringLiteral("NC  000100001234A123            ");
// The type fills the first 4 characters, the number the next 13 and the account the rest, padded
// with blanks. This one reads as ND, 000200000055B and 4567.
const QString R2 = QStringLiteral("ND  000200000055B4567           ");

// Plays the form for the batch and records what it is asked to do. The callbacks hold this, so the
// double must outlive the form it hands out, and the batch must be given this same estado for them
// to see the current record.
struct FormularioDoble {
    QStringList cuentas, recogidas, grabados, progreso;
    QStringList rechazadas;
    bool enCursoAlRecoger = false;
    int cancelarTras = 0; // records after which CancelNDAuto is set (0: never)
    int descargas = 0;
    bool fallaGrabar = false;
    EstadoLoteDebitos estado;

    FormLoteDebitos form()
    {
        FormLoteDebitos f;
        // Plays the load's trap: true means go on, false means give up. Only ErrorVB is turned
        // into false; any other exception leaves the batch.
        f.paso = [](const std::function<void()> &a) {
            try {
                a();
                return true;
            } catch (const ErrorVB &) {
                return false; // the operator answered Abort
            }
        };
        // The account is noted before it is judged, so cuentas counts the refused ones as well.
        f.IngresaCuenta = [this](const QString &c) {
            cuentas << c;
            return !rechazadas.contains(c);
        };
        f.RecogeNCPendiente = [this] {
            // Copies the global flag at the moment of the pickup, since by the time the batch
            // returns it has been cleared.
            enCursoAlRecoger = gDebitosAutomaticosEnCurso;
            recogidas << estado.mDebitoTC + u'|' + estado.mDebitoCpte;
        };
        f.FNTC = [] { return QStringLiteral("ND"); };
        f.NumeroCpte = [this] {
            // Eight digits padded with zeros between 0009 and B: with nothing saved yet it gives
            // 000900000001B. It depends on grabados, so the batch must ask for the number before
            // it saves.
            return QStringLiteral("0009%1B").arg(grabados.size() + 1, 8, 10, QLatin1Char('0'));
        };
        f.Grabar = [this] {
            // Throws before noting anything, so a failed save adds nothing to grabados.
            if (fallaGrabar)
                throw ErrorVB(5, QStringLiteral("falla"));
            grabados << estado.mDebitoCpte;
        };
        f.Progreso = [this](int fila, const QString &tc, const QString &cpte) {
            progreso << QStringLiteral("%1:%2:%3").arg(fila).arg(tc, cpte);
        };
        f.Cancelado = [this] { return cancelarTras > 0 && grabados.size() >= cancelarTras; };
        f.Descarga = [this] { ++descargas; };
        return f;
    }
};

TEST(LoteDebitos, SoloConRegistrosYCamposRecortados)
{
    // The bare prefix carries no records and is not a batch. The prefix is matched without regard
    // to case, but only at the start of the text.
    EXPECT_FALSE(EsLoteDebitos(QStringLiteral("DebitosProveedores")));
    EXPECT_TRUE(EsLoteDebitos(QStringLiteral("debitosproveedoresX")));
    EXPECT_FALSE(EsLoteDebitos(QStringLiteral("EDebitosProveedoresX")));
    // Three blanks stand between the records here, while other tests join them directly; both
    // forms must split into the same records.
    const auto r = RegistrosDebito(QStringLiteral("DebitosProveedores") + R1 + QStringLiteral("   ") + R2);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].mDebitoTC, QStringLiteral("NC"));
    EXPECT_EQ(r[0].mDebitoCpte, QStringLiteral("000100001234A"));
    EXPECT_EQ(r[0].cuenta, QStringLiteral("123"));
    EXPECT_TRUE(r[0].completo);
    EXPECT_EQ(r[1].cuenta, QStringLiteral("4567"));
}

TEST(LoteDebitos, DosRegistrosHacenDosNotasYLaBanderaSeApagaAlTerminar)
{
    FormularioDoble d;
    // The flag is global, so it is set here rather than trusting what an earlier test left.
    gDebitosAutomaticosEnCurso = false;
    const FinLote fin = CorreLoteDebitos(
        QStringLiteral("DebitosProveedores") + R1 + QStringLiteral("   ") + R2, d.estado, d.form());
    EXPECT_EQ(fin, FinLote::Terminado);
    EXPECT_EQ(d.cuentas, (QStringList{QStringLiteral("123"), QStringLiteral("4567")}));
    EXPECT_EQ(d.recogidas,
              (QStringList{QStringLiteral("NC|000100001234A"), QStringLiteral("ND|000200000055B")}));
    EXPECT_TRUE(d.enCursoAlRecoger);
    EXPECT_EQ(d.grabados.size(), 2);
    // The progress shows the type and number of the new note, not those of the record: the first
    // record is an NC and is still reported as ND.
    EXPECT_EQ(d.progreso,
              (QStringList{QStringLiteral("1:ND:000900000001B"), QStringLiteral("2:ND:000900000002B")}));
    EXPECT_FALSE(gDebitosAutomaticosEnCurso) << "cleared when the batch ends";
    EXPECT_EQ(d.descargas, 0);
}

TEST(LoteDebitos, RegistroCortoYCuentaRechazadaSeInformanYNoSeGraban)
{
    FormularioDoble d;
    d.rechazadas = {QStringLiteral("123")};
    // Three records for three outcomes: a refused account, a good one, and one cut off after 8
    // characters. The batch goes on past the bad ones and ends as Terminado.
    const FinLote fin = CorreLoteDebitos(
        QStringLiteral("DebitosProveedores") + R1 + R2 + QStringLiteral("NC  0001"), d.estado, d.form());
    EXPECT_EQ(fin, FinLote::Terminado);
    EXPECT_EQ(d.recogidas, QStringList{QStringLiteral("ND|000200000055B")})
        << "nothing picked up for a refused account";
    EXPECT_EQ(d.grabados, QStringList{QStringLiteral("000200000055B")});
    ASSERT_EQ(d.progreso.size(), 3);
    // On a rejected record the type is left empty and the message takes the place of the number,
    // hence the two colons together.
    EXPECT_EQ(d.progreso[0], QStringLiteral("1::") + TextoCuentaRechazada(QStringLiteral("123")));
    EXPECT_EQ(d.progreso[2], QStringLiteral("3::") + TextoRegistroIncompleto());
    EXPECT_EQ(d.cuentas.size(), 2) << "a short record is not typed into the header";
}

TEST(LoteDebitos, CancelarOAbortarTerminaLaCargaYApagaLaBandera)
{
    const QString lote = QStringLiteral("DebitosProveedores") + R1 + R2;
    FormularioDoble c;
    c.cancelarTras = 1;
    // Cancelling takes effect between records: the first note stays saved, the second is not
    // started, and the form is unloaded once.
    EXPECT_EQ(CorreLoteDebitos(lote, c.estado, c.form()), FinLote::Cancelado);
    EXPECT_EQ(c.grabados.size(), 1);
    EXPECT_EQ(c.descargas, 1);
    EXPECT_FALSE(gDebitosAutomaticosEnCurso);

    FormularioDoble a;
    a.fallaGrabar = true;
    // The save throws, paso returns false and the batch stops there. Only one pickup shows that
    // the second record was not tried.
    EXPECT_EQ(CorreLoteDebitos(lote, a.estado, a.form()), FinLote::Abandonado);
    EXPECT_EQ(a.recogidas.size(), 1);
    // The flag must go off on this way out too, or the program would go on acting as if a batch
    // were running.
    EXPECT_FALSE(gDebitosAutomaticosEnCurso);
}

} // namespace
