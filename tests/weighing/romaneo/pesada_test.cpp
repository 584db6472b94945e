// "Confirma Pesada" on both engines: the refusals and the edit locks that write nothing, the grading
// of a bovine head, the head row of each half (a seized half at 0.1), the category and the troop
// completed; and the grading dialog's field checks.
#include "platform/ui/botones_vb.h"
#include "support/hijo_prueba.h"
#include "weighing/romaneo/estacion/dientes.h"
#include "weighing/romaneo/estacion/estacion_romaneo.h"
#include "weighing/romaneo/grabacion/pesada.h"
#include "weighing/romaneo/romaneo_prueba.h"

#include <deque>
#include <gtest/gtest.h>
#include <QMap>

namespace {

using namespace Romaneo;

class Pesada : public prueba::ConRomaneo {
protected:
    void SetUp() override
    {
        ConRomaneo::SetUp();
        fila(QStringLiteral("TipoMatadero"), QStringLiteral("'MR'"));
        fila(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"), QStringLiteral("'1'"));
    }
    // A station in load mode with troop 41 of sheet 7 loaded; the grading answers come from `grados`.
    void cargar(EstacionRomaneo &e, const QString &edita = {})
    {
        e.Form_Load(edita);
        e.vista.txtTropa = QStringLiteral("41");
        e.vista.lblPlanilla = QStringLiteral("7");
        e.CmdCargar_Click();
        e.FrmDientes = [this]() -> std::optional<RespuestaDientes> {
            ++pedidos;
            if (grados.empty())
                return std::nullopt;
            auto r = grados.front();
            grados.pop_front();
            return r;
        };
        e.imprimirEtiqueta = [this](const QString &t, double p, int s, const QString &l) {
            etiquetas << QStringLiteral("%1/%2/%3%4").arg(t).arg(p).arg(s).arg(l);
        };
    }
    bool pesar(EstacionRomaneo &e, const char *kilos)
    {
        e.vista.txtKilos = QString::fromLatin1(kilos);
        return e.CmdAgregar_Click();
    }
    int filasRomaneo() { return cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_ROMANEO")); }

    std::deque<RespuestaDientes> grados;
    int pedidos = 0;
    QStringList etiquetas;
};

TEST_F(Pesada, LasNegativasNoEscribenNada)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    fila(QStringLiteral("Romaneo_PesoMaximoValido"), QStringLiteral("'400'"));
    EstacionRomaneo e;
    cargar(e);
    struct Caso {
        const char *categoria, *kilos, *mensaje;
    };
    for (const Caso &c : {Caso{"  ", "100", "Debe informar la categoria!"},
                          Caso{"NO", "400,5", "El peso no puede ser superior al maximo configurado (400)"},
                          Caso{"NO", "4,9999", "El peso no puede ser inferior al minimo configurado (5)"},
                          Caso{"NO", "abc", "El peso ingresado no es un numero valido!"}}) {
        SCOPED_TRACE(c.kilos);
        e.vista.txtCategoria = QString::fromLatin1(c.categoria);
        dialogos->responder(vbOK);
        EXPECT_FALSE(pesar(e, c.kilos));
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromLatin1(c.mensaje));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    }
    EXPECT_EQ(pedidos, 0);
    // Both limits pass as they are; a seized half skips them.
    grados = {RespuestaDientes{QStringLiteral("2"), QStringLiteral("B"), 1, 2},
              RespuestaDientes{QStringLiteral("2"), QStringLiteral("B"), 1, 2}};
    EXPECT_TRUE(pesar(e, "400"));
    e.vista.chkDecomisar = true;
    EXPECT_TRUE(pesar(e, "0"));
    EXPECT_EQ(filasRomaneo(), 1);
    // A sequence that is not a number goes to the error dialog with nothing written.
    e.vista.chkDecomisar = false;
    e.vista.txtSecuencia = QStringLiteral("x");
    grados = {RespuestaDientes{QStringLiteral("2"), QStringLiteral("B"), 1, 2}};
    dialogos->responder(vbAbort);
    EXPECT_FALSE(pesar(e, "100"));
    EXPECT_EQ(filasRomaneo(), 1);
    EXPECT_TRUE(e.vista.cmdConfirmarEnabled);
    // Retry reads the box again and fails again; Ignore goes on with the sequence at 0.
    dialogos->responder(vbRetry);
    dialogos->responder(vbIgnore);
    EXPECT_TRUE(pesar(e, "100"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ID FROM V_MV_TROPA_ROMANEO WHERE SECUENCIA = 0")), 1);
    EXPECT_EQ(pedidos, 3);
}

TEST_F(Pesada, BloqueosDeLaEdicion)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    tropa(41, 44, QStringLiteral("B,NO,2,2"));
    struct Caso {
        const char *cambio, *mensaje;
    };
    for (const Caso &c :
         {Caso{"UPDATE V_MV_TROPA SET IDENVIO = 57 WHERE IDPLANILLAMATANZA = 7",
               "Esta tropa esta incluida en un envio NRO 57 a SIGICA, no se puede anular"},
          Caso{"UPDATE V_MV_TROPA SET IDENVIO = NULL, idplanillaDelRemanente = CASE WHEN IDPLANILLAMATANZA = "
               "7 "
               "THEN 0 ELSE 7 END",
               "Esta tropa esta incluida en un remanente, planilla faena NRO 44  no se puede modificar "}}) {
        SCOPED_TRACE(c.mensaje);
        sql(c.cambio);
        EstacionRomaneo e;
        cargar(e, QStringLiteral("Edita"));
        e.vista.txtTropa = QStringLiteral("41");
        e.PlanillaActual = 7;
        e.vista.txtSecuencia = QStringLiteral("1");
        e.vista.txtCategoria = QStringLiteral("NO");
        dialogos->responder(vbOK);
        EXPECT_FALSE(pesar(e, "100"));
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromLatin1(c.mensaje));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("atencion"));
        EXPECT_TRUE(e.vista.cmdConfirmarEnabled);
    }
    EXPECT_EQ(filasRomaneo(), 0);
}

TEST_F(Pesada, UnaCategoriaQueYaPasoSusCabezas)
{
    tropa(41, 7, QStringLiteral("B,NO,1,1\r\nB,VQ,1,1"));
    EstacionRomaneo e;
    cargar(e);
    cabeza(41, 7, 1, QStringLiteral("NO"), 70, 71);
    cabeza(41, 7, 2, QStringLiteral("NO"), 70, 71);
    e.vista.txtCategoria = QStringLiteral("no");
    e.vista.txtSecuencia = QStringLiteral("3");
    dialogos->responder(vbOK);
    EXPECT_FALSE(pesar(e, "100"));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Ya llego al total de cabezas de esta categoria."));
    EXPECT_FALSE(e.vista.OptCategoria[0].enabled);
    EXPECT_EQ(filasRomaneo(), 2);
}

TEST_F(Pesada, LasDosMediasDeUnaCabezaBovinaYLaTropaCompleta)
{
    tropa(41, 7, QStringLiteral("B,NO,1,1\r\nB,VQ,1,1"));
    EstacionRomaneo e;
    cargar(e);
    ASSERT_EQ(e.vista.txtCategoria, QStringLiteral("NO"));
    e.vista.ChkCongelado = true;
    // Teeth 2.4 passes the dialog, not the station: the dialog comes again; an empty box is 0.
    grados = {RespuestaDientes{QStringLiteral("2.4"), QStringLiteral("b"), 1, 2},
              RespuestaDientes{QString(), QStringLiteral("b"), 1, 2}};
    dialogos->responder(vbOK);
    EXPECT_TRUE(pesar(e, "115,5"));
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("POSIBLES VALORES 0 2 4 6 8 "));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("ERROR"));
    EXPECT_EQ(pedidos, 2);
    const auto f = filas(QStringLiteral("SELECT ORDEN, SECUENCIA, KGD, KGI, Categoria, dientes, congelado, "
                                        "Conformacion, Contusiones, Terminacion FROM V_MV_TROPA_ROMANEO"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("ORDEN")).CLng(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("SECUENCIA")).CLng(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("KGI")).CCur(), Moneda::desdeTexto(QStringLiteral("115,5")));
    EXPECT_EQ(f[0].value(QStringLiteral("KGD")).CDbl(), 0);
    EXPECT_EQ(f[0].value(QStringLiteral("CATEGORIA")).textoNoNulo(), QStringLiteral("NO"));
    EXPECT_EQ(f[0].value(QStringLiteral("DIENTES")).CLng(), 0);
    EXPECT_EQ(f[0].value(QStringLiteral("CONGELADO")).CLng(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("CONFORMACION")).textoNoNulo(), QStringLiteral("b"));
    EXPECT_EQ(f[0].value(QStringLiteral("CONTUSIONES")).CLng(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("TERMINACION")).CLng(), 2);
    EXPECT_EQ(etiquetas, QStringList{QStringLiteral("41/7/1I")});
    EXPECT_FALSE(e.vista.ladoIzquierdo);
    EXPECT_EQ(e.vista.txtSecuencia, QStringLiteral("1"));
    // The grid shows the half at once: the head's row, then the empty row.
    const auto grilla = [&e](int fila) {
        QStringList celdas;
        for (int c = ColPesadas::Sec; c <= ColPesadas::KgD; ++c)
            celdas << e.MSFlexGrid5.TextMatrix(fila, c);
        return celdas.join(u'|');
    };
    ASSERT_EQ(e.MSFlexGrid5.Rows(), 3);
    EXPECT_EQ(grilla(1), QStringLiteral("1|NO - NOVILLO|115,5|0"));
    EXPECT_EQ(grilla(2), QStringLiteral("|||"));
    EXPECT_EQ(e.MSFlexGrid5.Row(), 1);

    // The right half changes only KGD; the head completes NO, whose button goes off, and VQ is selected.
    e.vista.ChkCongelado = false;
    grados = {RespuestaDientes{QStringLiteral("6"), QStringLiteral("E"), 3, 4}};
    EXPECT_TRUE(pesar(e, "117"));
    EXPECT_EQ(uno(QStringLiteral("SELECT KGD FROM V_MV_TROPA_ROMANEO")).toDouble(), 117);
    EXPECT_EQ(uno(QStringLiteral("SELECT Conformacion FROM V_MV_TROPA_ROMANEO")), QStringLiteral("b"));
    EXPECT_EQ(uno(QStringLiteral("SELECT congelado FROM V_MV_TROPA_ROMANEO")).toInt(), 1);
    EXPECT_FALSE(e.vista.OptCategoria[0].enabled);
    EXPECT_TRUE(e.vista.OptCategoria[1].value);
    EXPECT_EQ(e.vista.txtCategoria, QStringLiteral("VQ"));
    EXPECT_EQ(e.CabezasFaenadas, 1);
    ASSERT_EQ(e.MSFlexGrid5.Rows(), 3);
    EXPECT_EQ(grilla(1), QStringLiteral("1|NO - NOVILLO|115,5|117"));

    // A seized left half is stored as 0.1; the head that completes the troop closes it.
    e.vista.chkDecomisar = true;
    grados = {RespuestaDientes{QStringLiteral("0"), QStringLiteral("A"), 0, 0},
              RespuestaDientes{QStringLiteral("0"), QStringLiteral("A"), 0, 0}};
    EXPECT_TRUE(pesar(e, "90"));
    EXPECT_EQ(uno(QStringLiteral("SELECT KGI FROM V_MV_TROPA_ROMANEO WHERE SECUENCIA = 2")),
              QStringLiteral("0,1"));
    e.vista.chkDecomisar = false;
    EXPECT_TRUE(pesar(e, "92"));
    EXPECT_FALSE(uno(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA")).isEmpty());
    EXPECT_TRUE(e.vista.LblFinalizadaVisible);
    EXPECT_EQ(e.vista.LblFinalizada.left(16), QStringLiteral("FAENA FINALIZADA"));
    EXPECT_FALSE(e.vista.CmdAgregarEnabled);
}

// Two stations on one troop, both showing head 1's left half: the second weighing finds the first
// one's half stored and is refused, naming the head and its weight; a head typed over a complete one
// and a head of another troop of the sheet are refused the same way. No weight is replaced.
TEST_F(Pesada, UnaMediaPesadaNoSeReemplaza)
{
    tropa(41, 7, QStringLiteral("B,NO,3,3"));
    tropa(42, 7, QStringLiteral("B,NO,3,3"));
    EstacionRomaneo a, b;
    cargar(a);
    cargar(b);
    ASSERT_EQ(a.vista.txtSecuencia, QStringLiteral("1"));
    ASSERT_EQ(b.vista.txtSecuencia, QStringLiteral("1"));
    ASSERT_TRUE(b.vista.ladoIzquierdo);
    grados = {RespuestaDientes{QStringLiteral("2"), QStringLiteral("b"), 1, 2},
              RespuestaDientes{QStringLiteral("2"), QStringLiteral("b"), 1, 2}};
    EXPECT_TRUE(pesar(a, "115,5"));
    dialogos->responder(vbOK);
    EXPECT_FALSE(pesar(b, "120"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral(
                  "La media izquierda de la cabeza 1 ya está pesada (115,5 kg): la pesada no se grabó."));
    EXPECT_EQ(filasRomaneo(), 1);
    EXPECT_EQ(uno(QStringLiteral("SELECT KGI FROM V_MV_TROPA_ROMANEO")), QStringLiteral("115,5"));

    // Head 1 completed on the first station; its sequence typed again over it.
    grados = {RespuestaDientes{QStringLiteral("2"), QStringLiteral("b"), 1, 2},
              RespuestaDientes{QStringLiteral("2"), QStringLiteral("b"), 1, 2}};
    EXPECT_TRUE(pesar(a, "111"));
    a.vista.txtSecuencia = QStringLiteral("1");
    a.vista.ladoIzquierdo = false;
    dialogos->responder(vbOK);
    EXPECT_FALSE(pesar(a, "110"));
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("La media derecha de la cabeza 1 ya está pesada (111 kg): la pesada no se grabó."));
    EXPECT_EQ(uno(QStringLiteral("SELECT KGD FROM V_MV_TROPA_ROMANEO")), QStringLiteral("111"));

    // Another troop of the sheet: its heads number on through the sheet, head 1 is troop 41's.
    EstacionRomaneo c;
    c.Form_Load({});
    c.vista.txtTropa = QStringLiteral("42");
    c.vista.lblPlanilla = QStringLiteral("7");
    c.CmdCargar_Click();
    c.FrmDientes = [] {
        return std::optional<RespuestaDientes>(
            RespuestaDientes{QStringLiteral("2"), QStringLiteral("b"), 1, 2});
    };
    c.imprimirEtiqueta = [](const QString &, double, int, const QString &) {};
    c.vista.txtSecuencia = QStringLiteral("1");
    c.vista.ladoIzquierdo = true;
    dialogos->responder(vbOK);
    EXPECT_FALSE(pesar(c, "100"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("La cabeza 1 de la planilla ya es de la tropa 41: la pesada no se grabó."));
    EXPECT_EQ(filasRomaneo(), 1);
}

// Two stations in two processes weighing at once into one sheet: the second waits for the first one's
// transaction, then finds its half and is refused; on one troop and on two troops of the sheet.
TEST_F(Pesada, DosEstacionesALaVezEnUnaPlanilla)
{
    tropa(41, 7, QStringLiteral("B,NO,3,3"));
    tropa(42, 7, QStringLiteral("B,NO,3,3"));
    const struct {
        const char *tropaOtra, *mensaje;
    } casos[] = {
        {"41", "no La media izquierda de la cabeza 1 ya está pesada (115,5 kg): la pesada no se grabó."},
        {"42", "no La cabeza 1 de la planilla ya es de la tropa 41: la pesada no se grabó."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tropaOtra);
        sql(QStringLiteral("DELETE FROM V_MV_TROPA_ROMANEO"));
        {
            ADODB::Transaccion tx(db->gCnn());
            CabezaPesada primera;
            primera.tropa = 41;
            primera.planilla = 7;
            primera.secuencia = 1;
            primera.kgi = Moneda::desdeTexto(QStringLiteral("115,5"));
            primera.categoria = QStringLiteral("NO");
            ASSERT_TRUE(GrabaCabeza(primera));
            prueba::HijoConcurrente otra(base->cadena(),
                                         {QStringLiteral("media"), QString::fromLatin1(c.tropaOtra),
                                          QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("I"),
                                          QStringLiteral("120")},
                                         QStringLiteral("kd_hijo_romaneo"));
            ASSERT_TRUE(otra.esperarBloqueado());
            tx.commit();
            const QStringList lineas = otra.terminar();
            EXPECT_TRUE(lineas.contains(QString::fromUtf8(c.mensaje))) << lineas.join(u'|').toStdString();
        }
        EXPECT_EQ(filasRomaneo(), 1);
        EXPECT_EQ(uno(QStringLiteral("SELECT KGI FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = 41")),
                  QStringLiteral("115,5"));
    }
}

// The two troops of one sheet weighed turn by turn by two stations, each on its own connection (the
// second one in a process of its own), both loaded before the first weighing: a station refused for a
// head the other has begun moves on to the next free head and stores there at its next weighing. No
// head holds two troops, every half weighed is stored once and both troops complete.
TEST_F(Pesada, DosEstacionesPorTurnosEnLasDosTropasDeUnaPlanilla)
{
    tropa(41, 7, QStringLiteral("B,NO,3,3"));
    tropa(42, 7, QStringLiteral("B,NO,3,3"), QStringLiteral("CB1"), 2);
    EstacionRomaneo a;
    cargar(a);
    a.FrmDientes = [] {
        return std::optional<RespuestaDientes>(
            RespuestaDientes{QStringLiteral("2"), QStringLiteral("b"), 1, 2});
    };
    prueba::HijoConcurrente b(base->cadena(),
                              {QStringLiteral("estacion"), QStringLiteral("42"), QStringLiteral("7")},
                              QStringLiteral("kd_hijo_romaneo"));
    ASSERT_EQ(b.esperarLineaQueEmpieza(QStringLiteral("turno 0 ")), QStringLiteral("turno 0 0 1I 1"));
    ASSERT_EQ(a.vista.txtSecuencia, QStringLiteral("1"));

    // The kilos of every half stored, by troop; a refusal stores nothing and takes no weight.
    QMap<int, QStringList> guardadas;
    QMap<int, int> rechazosSeguidos{{41, 0}, {42, 0}};
    int kilos = 100, turnosB = 0;
    bool abiertaA = true, abiertaB = true;
    const auto resultado = [&](int tropa, bool grabada, const QString &mensaje) {
        SCOPED_TRACE(tropa);
        if (grabada) {
            guardadas[tropa] << QString::number(kilos);
            rechazosSeguidos[tropa] = 0;
        } else {
            EXPECT_TRUE(mensaje.contains(QStringLiteral("ya es de la tropa"))) << mensaje.toStdString();
            EXPECT_LT(++rechazosSeguidos[tropa], 2) << "la estación quedó en una cabeza ajena";
        }
        ++kilos;
    };
    for (int turno = 0; (abiertaA || abiertaB) && turno < 30; ++turno) {
        if (abiertaA) {
            // The refusal's message, when there is one, is answered; the answer is dropped otherwise.
            dialogos->responder(vbOK);
            const bool grabada = pesar(a, QString::number(kilos).toLatin1().constData());
            resultado(41, grabada, dialogos->vistos().isEmpty() ? QString() : dialogos->ultimo().texto);
            dialogos->limpiar();
            abiertaA = a.vista.CmdAgregarEnabled;
        }
        if (abiertaB) {
            b.escribir(QStringLiteral("pesa %1").arg(kilos));
            const QStringList r =
                b.esperarLineaQueEmpieza(QStringLiteral("turno %1 ").arg(++turnosB)).split(u' ');
            ASSERT_GE(r.size(), 5) << r.join(u' ').toStdString();
            resultado(42, r[2] == u"1", r.mid(5).join(u' '));
            abiertaB = r[4] == u"1";
        }
    }
    b.escribir(QStringLiteral("fin"));
    b.terminar();
    EXPECT_FALSE(abiertaA);
    EXPECT_FALSE(abiertaB);

    // Six heads, each of one troop with both halves, three per troop; each half once.
    const auto f =
        filas(QStringLiteral("SELECT IDTROPA, SECUENCIA, KGI, KGD FROM V_MV_TROPA_ROMANEO ORDER BY "
                             "SECUENCIA"));
    ASSERT_EQ(f.size(), 6);
    QMap<int, QStringList> pesadas;
    for (int i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].value(QStringLiteral("SECUENCIA")).CLng(), i + 1);
        const int t = int(f[i].value(QStringLiteral("IDTROPA")).CLng());
        for (const char *lado : {"KGI", "KGD"}) {
            const Valor v = f[i].value(QString::fromLatin1(lado));
            EXPECT_GT(v.CDbl(), 0);
            pesadas[t] << QString::number(int(v.CDbl()));
        }
    }
    for (int t : {41, 42}) {
        SCOPED_TRACE(t);
        QStringList esperadas = guardadas.value(t), vistas = pesadas.value(t);
        esperadas.sort();
        vistas.sort();
        EXPECT_EQ(vistas, esperadas);
        EXPECT_EQ(vistas.size(), 6);
    }
}

// Weights no scale gives, typed or pasted into the kilos field: the field's message, nothing stored,
// nothing raised out of «Confirma Pesada».
TEST_F(Pesada, KilosQueNoSonUnPeso)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    EstacionRomaneo e;
    cargar(e);
    const struct {
        QString kilos;
        bool decomisar;
        const char *mensaje;
    } casos[] = {
        {QStringLiteral("1e400"), false, "El peso no puede ser superior"},
        {QStringLiteral("99999999999999999999"), false, "El peso no puede ser superior"},
        {QStringLiteral("-1e400"), false, "El peso no puede ser inferior"},
        {QStringLiteral("115,5,5"), false, "no es un numero valido"},
        {QStringLiteral("12") + QChar(0) + QStringLiteral(" 5"), false, "no es un numero valido"},
        {QStringLiteral("nan"), false, "no es un numero valido"},
        {QStringLiteral("1e400"), true, "no es un numero valido"},
        {QStringLiteral("99999999999999999999"), true, "no es un numero valido"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.kilos.toUtf8().toPercentEncoding().toStdString());
        e.vista.chkDecomisar = c.decomisar;
        dialogos->responder(vbOK);
        e.vista.txtKilos = c.kilos;
        EXPECT_FALSE(e.CmdAgregar_Click());
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QString::fromLatin1(c.mensaje)))
            << dialogos->ultimo().texto.toStdString();
    }
    EXPECT_EQ(filasRomaneo(), 0);
    EXPECT_EQ(pedidos, 0);
}

TEST_F(Pesada, ElDialogoCerradoYUnaCabezaOvina)
{
    tropa(41, 7, QStringLiteral("B,NO,2,2"));
    tropa(42, 7, QStringLiteral("O,CO,2,2"));
    EstacionRomaneo e;
    cargar(e);
    e.vista.ChkImprimir = false;
    EXPECT_FALSE(pesar(e, "100")); // the dialog closed with its close box
    EXPECT_EQ(filasRomaneo(), 0);
    EXPECT_TRUE(e.vista.cmdConfirmarEnabled);

    e.vista.txtTropa = QStringLiteral("42");
    e.CmdCargar_Click();
    ASSERT_FALSE(e.EsBovino);
    e.vista.ChkImprimir = true;
    EXPECT_TRUE(pesar(e, "25"));
    EXPECT_EQ(pedidos, 1);
    const auto f = filas(QStringLiteral("SELECT KGD, KGI, dientes, Conformacion FROM V_MV_TROPA_ROMANEO"));
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].value(QStringLiteral("KGD")).CCur(), Moneda::desdeTexto(QStringLiteral("0,0001")));
    EXPECT_EQ(f[0].value(QStringLiteral("KGI")).CDbl(), 25);
    EXPECT_EQ(f[0].value(QStringLiteral("DIENTES")).CLng(), 0);
    EXPECT_EQ(f[0].value(QStringLiteral("CONFORMACION")).textoNoNulo(), QString());
    EXPECT_EQ(etiquetas, QStringList{QStringLiteral("42/7/1I")});
}

TEST(Dientes, ChequeosDeCampo)
{
    struct Caso {
        const char *campo, *texto;
        bool ok;
        const char *mensaje;
    };
    for (const Caso &c : {
             Caso{"Dientes", "", true, ""},
             Caso{"Dientes", "2.4", true, ""},
             Caso{"Dientes", "3", false, "Dientes POSIBLES VALORES 0 2 4 6 8 "},
             Caso{"Dientes", "10", false, "Dientes POSIBLES VALORES 0 2 4 6 8 "},
             Caso{"Conformacion", " b ", true, ""},
             Caso{"Conformacion", "F", false, "Conformacion POSIBLES VALORES A B C D E"},
             Caso{"Conformacion", "", false, "Conformacion POSIBLES VALORES A B C D E"},
             Caso{"Contusiones", "3", true, ""},
             Caso{"Contusiones", "5", false, "Contusiones POSIBLES VALORES 0 1 2 3 "},
             Caso{"Contusiones", "x", false, "Contusiones POSIBLES VALORES 0 1 2 3 "},
             Caso{"Terminacion", "4", true, ""},
             Caso{"Terminacion", "", false, "Terminacion POSIBLES VALORES 0 1 2 3 4 "},
             Caso{"Terminacion", "99999", false, "Terminacion POSIBLES VALORES 0 1 2 3 4 "},
             Caso{"Otro", "zz", true, ""},
         }) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
        const ChequeoDientes ch = CampoValida(QString::fromLatin1(c.campo), QString::fromLatin1(c.texto));
        EXPECT_EQ(ch.ok, c.ok);
        EXPECT_EQ(ch.mensaje, QString::fromLatin1(c.mensaje));
    }
}

} // namespace
