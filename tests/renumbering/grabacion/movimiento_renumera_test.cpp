// The move of a stored document to a new key on the company schema of this run's engine: every
// table's rows under the new key with new identities and none under the old, the entry under its new
// number, the links both ways; the destination type, the families, the date range, the refusals, a
// copy the database refuses, the script handed back, the same-letter variant and a range run.
#include "renumbering/renumera_prueba.h"

#include "renumbering/grabacion/movimiento_renumera.h"
#include "support/hijo_prueba.h"

#include <QDate>

namespace {

using namespace prueba;
using Renumeracion::EstadoRenumera;
using Renumeracion::MovimientoRenumera;
using Renumeracion::PedidoMovimiento;
using E = Renumeracion::ResultadoMovimiento::Estado;

const QString Remito = QStringLiteral("000500000077R");
const QString RemitoNuevo = QStringLiteral("000600000077R");

class Movimiento : public ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        f = std::make_unique<EstadoRenumera>(ventana);
    }
    void TearDown() override
    {
        f.reset();
        ConEsquema::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores = {}) { db->gCnn().Execute(texto, valores); }
    // A stored document: header (unless sinCabecera) of the family's table, lines, observations,
    // stock rows and an entry, all dated `fecha`.
    void documento(const QString &tc, const QString &id, const QDate &fecha, bool compras = false,
                   bool sinCabecera = false)
    {
        const QString c = compras ? QStringLiteral("C_") : QStringLiteral("V_");
        const Valor dia(QDateTime(fecha, QTime(0, 0)));
        if (!sinCabecera)
            sql(QStringLiteral(
                    "INSERT INTO %1MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, "
                    "ANULADA) VALUES (?, ?, ?, ?, ?, ?, 'C001', 0)")
                    .arg(c),
                {Valor(tc), Valor(id), Valor(id.mid(0, 4)), Valor(id.mid(4, 8)), Valor(id.mid(12)), dia});
        const QString cuenta = compras ? QStringLiteral(", CUENTA") : QString();
        const QString valorCuenta = compras ? QStringLiteral(", 'P1'") : QString();
        for (const char *articulo : {"A1", "A2"})
            sql(QStringLiteral(
                    "INSERT INTO %1MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO%2) VALUES (?, ?, ?%3)")
                    .arg(c, cuenta, valorCuenta),
                {Valor(tc), Valor(id), Valor(articulo)});
        sql(QStringLiteral("INSERT INTO %1MV_CPTETAREAS (TC, IDCOMPROBANTE%2) VALUES (?, ?%3)")
                .arg(c, cuenta, valorCuenta),
            {Valor(tc), Valor(id)});
        for (const char *tipo : {"OC", "EN", "PP"})
            sql(QStringLiteral(
                    "INSERT INTO %1MV_CPTE_OBSERV (TC, IDCOMPROBANTE, TIPO_OBS%2) VALUES (?, ?, ?%3)")
                    .arg(c, cuenta, valorCuenta),
                {Valor(tc), Valor(id), Valor(tipo)});
        stock(tc, id, fecha);
        stock(tc, id, fecha);
        for (int secuencia : {1, 2, 4})
            lineaAsiento(tc, id, fecha, secuencia);
    }
    void stock(const QString &tc, const QString &id, const QDate &fecha)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD, FECHA) VALUES (?, ?, "
                "'A1', 1, ?)"),
            {Valor(tc), Valor(id), Valor(QDateTime(fecha, QTime(0, 0)))});
    }
    void lineaAsiento(const QString &tc, const QString &id, const QDate &fecha, int secuencia, int numero = 3)
    {
        sql(QStringLiteral(
                "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, Mes_Operativo, "
                "[Numero Asiento], Secuencia, Fecha, PERIODO, Tipo_Reg, Importe, LIVA_TIPO) VALUES (?, ?, "
                "?, ?, ?, ?, ?, ?, ?, 1, '', ?, 'RI')"),
            {Valor(tc), Valor(id.mid(0, 4)), Valor(id.mid(4, 8)), Valor(id.mid(12)),
             Valor(QStringLiteral("1.1.%1").arg(secuencia)), Valor(fecha.month()), Valor(numero),
             Valor(secuencia), Valor(QDateTime(fecha, QTime(0, 0))), Valor(100.0 * secuencia)});
    }
    // Two links: the document applied to an invoice, and a receipt applied to the document.
    void vinculos(const QString &tc, const QString &id)
    {
        sql(QStringLiteral(
                "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, IdComprobante, TCO_ORIGEN, "
                "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES (?, ?, ?, ?, ?, "
                "'FC', '0001', '00000001', 'A', '000100000001A')"),
            {Valor(tc), Valor(id.mid(0, 4)), Valor(id.mid(4, 8)), Valor(id.mid(12)), Valor(id)});
        sql(QStringLiteral(
                "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, IdComprobante, TCO_ORIGEN, "
                "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('CB', '0001', "
                "'00000009', 'X', '000100000009X', ?, ?, ?, ?, ?)"),
            {Valor(tc), Valor(id.mid(0, 4)), Valor(id.mid(4, 8)), Valor(id.mid(12)), Valor(id)});
    }
    int cuenta(const QString &tabla, const QString &donde, const QList<Valor> &valores)
    {
        return filasDe(db->gCnn(),
                       QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabla + QStringLiteral(" WHERE ") +
                           donde,
                       valores)[0]
            .value(QStringLiteral("N"))
            .CLng();
    }
    // Rows of each document table under the identifier.
    QList<int> filasDocumento(const QString &id, const char *prefijo = "V_")
    {
        QList<int> l;
        const QString p = QString::fromLatin1(prefijo);
        for (const QString &t : {p + QStringLiteral("MV_CPTE"), p + QStringLiteral("MV_CPTEINSUMOS"),
                                 p + QStringLiteral("MV_CPTETAREAS"), p + QStringLiteral("MV_CPTE_OBSERV"),
                                 QStringLiteral("V_MV_STOCK")})
            l << cuenta(t, QStringLiteral("IDCOMPROBANTE = ?"), {Valor(id)});
        l << cuenta(QStringLiteral("MV_ASIENTOS"),
                    QStringLiteral("SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
                    {Valor(id.mid(0, 4)), Valor(id.mid(4, 8)), Valor(id.mid(12))});
        return l;
    }
    PedidoMovimiento pedido(const QString &tc, const QString &origen, const QString &destino)
    {
        PedidoMovimiento p;
        p.TC = tc;
        p.Suc = origen.mid(0, 4);
        p.Nro = origen.mid(4, 8);
        p.Letra = origen.mid(12);
        p.Nvo_Suc = destino.mid(0, 4);
        p.Nvo_Nro = destino.mid(4, 8);
        p.Nvo_Letra = destino.mid(12);
        return p;
    }
    // The window's fields for a single move, then «&Renumerar»; the destination's fields as typed.
    void renumerar(const QString &tc, const QString &origen, const QString &suc, const QString &nro,
                   const QString &letra, const QString &hasta = {})
    {
        f->Campo(QStringLiteral("SUC_D")).Text = suc;
        f->Campo(QStringLiteral("NRO_D")).Text = nro;
        f->Campo(QStringLiteral("LETRA_D")).Text = letra;
        renumerar(tc, origen, QString(), hasta);
    }
    void renumerar(const QString &tc, const QString &origen, const QString &destino,
                   const QString &hasta = {})
    {
        f->Campo(QStringLiteral("TC")).Text = tc;
        f->Campo(QStringLiteral("SUC")).Text = origen.mid(0, 4);
        f->Campo(QStringLiteral("NRO")).Text = origen.mid(4, 8);
        f->Campo(QStringLiteral("LETRA")).Text = origen.mid(12);
        if (!destino.isNull()) {
            f->Campo(QStringLiteral("SUC_D")).Text = destino.mid(0, 4);
            f->Campo(QStringLiteral("NRO_D")).Text = destino.mid(4, 8);
            f->Campo(QStringLiteral("LETRA_D")).Text = destino.mid(12);
        }
        f->Campo(QStringLiteral("NROHASTA")).Text = hasta;
        f->Command1_Click();
    }
    QStringList acciones()
    {
        QStringList l;
        for (const auto &fila :
             filas(QStringLiteral("SELECT TIPO_ACCION, SYSTEMUSER FROM V_MV_CPTEACCIONES ORDER BY ID")))
            l << fila.value(QStringLiteral("TIPO_ACCION")).textoNoNulo().trimmed() + u' ' +
                     fila.value(QStringLiteral("SYSTEMUSER")).textoNoNulo().trimmed();
        return l;
    }

    DialogosDePrueba dialogos;
    VentanaRenumeraPrueba ventana;
    std::unique_ptr<EstadoRenumera> f;
};

TEST_F(Movimiento, UnRemitoConTodoLoSuyo)
{
    documento(QStringLiteral("RM"), Remito, QDate(2025, 3, 15));
    vinculos(QStringLiteral("RM"), Remito);
    // The entry number of the month, period and register type of the origin: past the 9 stored.
    lineaAsiento(QStringLiteral("FC"), QStringLiteral("000100000001A"), QDate(2025, 3, 2), 1, 9);
    const int mayorId = filas(QStringLiteral("SELECT MAX(ID) AS M FROM V_MV_CPTEINSUMOS"))[0]
                            .value(QStringLiteral("M"))
                            .CLng();
    renumerar(QStringLiteral("RM"), Remito, RemitoNuevo);

    EXPECT_EQ(filasDocumento(Remito), (QList<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(filasDocumento(RemitoNuevo), (QList<int>{1, 2, 1, 3, 2, 3}));
    const auto cabecera =
        filas(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, ANULADA, CUENTA FROM V_MV_CPTE "
                             "WHERE IDCOMPROBANTE = '000600000077R'"));
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0].value(QStringLiteral("TC")).textoNoNulo().trimmed(), u"RM");
    EXPECT_EQ(cabecera[0].value(QStringLiteral("SUCURSAL")).textoNoNulo(), u"0006");
    EXPECT_EQ(cabecera[0].value(QStringLiteral("NUMERO")).textoNoNulo(), u"00000077");
    EXPECT_EQ(cabecera[0].value(QStringLiteral("CUENTA")).textoNoNulo(), u"C001");
    EXPECT_FALSE(cabecera[0].value(QStringLiteral("ANULADA")).CBool());
    EXPECT_GT(filas(QStringLiteral("SELECT MIN(ID) AS M FROM V_MV_CPTEINSUMOS"))[0]
                  .value(QStringLiteral("M"))
                  .CLng(),
              mayorId);
    const auto asiento =
        filas(QStringLiteral("SELECT [Numero Asiento] AS N, Secuencia, Cuenta, Importe, Fecha, "
                             "Mes_Operativo, LIVA_TIPO FROM MV_ASIENTOS WHERE SUCURSAL = '0006' "
                             "ORDER BY Secuencia"));
    ASSERT_EQ(asiento.size(), 3);
    const int secuencias[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(asiento[i].value(QStringLiteral("N")).CLng(), 10);
        EXPECT_EQ(asiento[i].value(QStringLiteral("SECUENCIA")).CLng(), secuencias[i]);
        EXPECT_EQ(asiento[i].value(QStringLiteral("CUENTA")).textoNoNulo(),
                  QStringLiteral("1.1.%1").arg(secuencias[i]));
        EXPECT_EQ(asiento[i].value(QStringLiteral("IMPORTE")).CDbl(), 100.0 * secuencias[i]);
        EXPECT_EQ(asiento[i].value(QStringLiteral("FECHA")).CDate().date(), QDate(2025, 3, 15));
        EXPECT_EQ(asiento[i].value(QStringLiteral("MES_OPERATIVO")).CLng(), 3);
        EXPECT_EQ(asiento[i].value(QStringLiteral("LIVA_TIPO")).textoNoNulo(), u"RI");
    }
    const auto vinculo =
        filas(QStringLiteral("SELECT TC, SUCURSAL, IDCOMPROBANTE, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                             "IDCOMPROBANTE_ORIGEN FROM MV_APLICACION ORDER BY ID"));
    ASSERT_EQ(vinculo.size(), 2);
    EXPECT_EQ(vinculo[0].value(QStringLiteral("SUCURSAL")).textoNoNulo(), u"0006");
    EXPECT_EQ(vinculo[0].value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo(), RemitoNuevo);
    EXPECT_EQ(vinculo[0].value(QStringLiteral("IDCOMPROBANTE_ORIGEN")).textoNoNulo(), u"000100000001A");
    EXPECT_EQ(vinculo[1].value(QStringLiteral("SUCURSAL_ORIGEN")).textoNoNulo(), u"0006");
    EXPECT_EQ(vinculo[1].value(QStringLiteral("IDCOMPROBANTE_ORIGEN")).textoNoNulo(), RemitoNuevo);
    EXPECT_EQ(vinculo[1].value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo(), u"000100000009X");
    EXPECT_EQ(f->LblMensaje, u"Se Ha generado el Comprobante Nro : 0006-00000077-R");
    EXPECT_TRUE(f->SinError);
    EXPECT_EQ(acciones(),
              QStringList{QStringLiteral("B RENUMERA RM 000500000077R X RM 000600000077R CORRECTO")});
}

TEST_F(Movimiento, OtroTipoDeDestino)
{
    const QString id = QStringLiteral("000100001234A"), nuevo = QStringLiteral("000200001234A");
    documento(QStringLiteral("FC"), id, QDate(2025, 3, 15));
    vinculos(QStringLiteral("FC"), id);
    PedidoMovimiento p = pedido(QStringLiteral("FC"), id, nuevo);
    p.TC_D = QStringLiteral("NC");
    MovimientoRenumera m;
    EXPECT_EQ(m.mover(p).estado, E::Movido);
    EXPECT_EQ(filasDocumento(id), (QList<int>{0, 0, 0, 0, 0, 0}));
    for (const QString &t : {QStringLiteral("V_MV_CPTE"), QStringLiteral("V_MV_CPTEINSUMOS"),
                             QStringLiteral("V_MV_CPTE_OBSERV"), QStringLiteral("V_MV_STOCK")})
        EXPECT_GT(cuenta(t, QStringLiteral("TC = 'NC' AND IDCOMPROBANTE = ?"), {Valor(nuevo)}), 0)
            << t.toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("MV_ASIENTOS"), QStringLiteral("TC = 'NC' AND SUCURSAL = '0002'"), {}),
              3);
    EXPECT_EQ(cuenta(QStringLiteral("MV_APLICACION"), QStringLiteral("TC = 'NC' AND IDCOMPROBANTE = ?"),
                     {Valor(nuevo)}),
              1);
    EXPECT_EQ(cuenta(QStringLiteral("MV_APLICACION"),
                     QStringLiteral("TCO_ORIGEN = 'NC' AND IDCOMPROBANTE_ORIGEN = ?"), {Valor(nuevo)}),
              1);
    // A proforma destination leaves the entry lines without their VAT-book type.
    p = pedido(QStringLiteral("NC"), nuevo, QStringLiteral("000300001234A"));
    p.TC_D = QStringLiteral("FP");
    EXPECT_EQ(m.mover(p).estado, E::Movido);
    EXPECT_EQ(cuenta(QStringLiteral("MV_ASIENTOS"), QStringLiteral("TC = 'FP' AND LIVA_TIPO IS NULL"), {}),
              3);
}

TEST_F(Movimiento, FamiliasDelOrigen)
{
    MovimientoRenumera m;
    // A sales document without header: its stock rows, links and entry move.
    const QString sinCabecera = QStringLiteral("000100000005A");
    documento(QStringLiteral("FC"), sinCabecera, QDate(2025, 3, 15), false, true);
    vinculos(QStringLiteral("FC"), sinCabecera);
    EXPECT_EQ(m.mover(pedido(QStringLiteral("FC"), sinCabecera, QStringLiteral("000200000005A"))).estado,
              E::Movido);
    // Its lines have no header to go with: they stay, the rest moves.
    EXPECT_EQ(filasDocumento(QStringLiteral("000200000005A")), (QList<int>{0, 0, 0, 0, 2, 3}));
    EXPECT_EQ(cuenta(QStringLiteral("MV_APLICACION"), QStringLiteral("IDCOMPROBANTE = '000200000005A'"), {}),
              1);
    // A purchase order: the purchase tables, with the stock rows and links in the shared tables.
    const QString oc = QStringLiteral("000100000008X");
    documento(QStringLiteral("OC"), oc, QDate(2025, 3, 15), true);
    vinculos(QStringLiteral("OC"), oc);
    EXPECT_EQ(m.mover(pedido(QStringLiteral("OC"), oc, QStringLiteral("000300000008X"))).estado, E::Movido);
    EXPECT_EQ(filasDocumento(oc, "C_"), (QList<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(filasDocumento(QStringLiteral("000300000008X"), "C_"), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(
        cuenta(QStringLiteral("MV_APLICACION"), QStringLiteral("IDCOMPROBANTE_ORIGEN = '000300000008X'"), {}),
        1);
    // Another type: only its entry lines.
    const QString otro = QStringLiteral("000100000011A");
    documento(QStringLiteral("AJ"), otro, QDate(2025, 3, 15));
    EXPECT_EQ(m.mover(pedido(QStringLiteral("AJ"), otro, QStringLiteral("000400000011A"))).estado, E::Movido);
    EXPECT_EQ(filasDocumento(otro), (QList<int>{1, 2, 1, 3, 2, 0}));
    EXPECT_EQ(filasDocumento(QStringLiteral("000400000011A")), (QList<int>{0, 0, 0, 0, 0, 3}));
    // ... and without any it stops without a word.
    renumerar(QStringLiteral("AJ"), QStringLiteral("000100000099A"), QStringLiteral("000400000099A"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Movimiento, RangoDeFechas)
{
    documento(QStringLiteral("RM"), Remito, QDate(2025, 3, 31));
    // A stock row of April stays where it is.
    stock(QStringLiteral("RM"), Remito, QDate(2025, 4, 2));
    f->Campo(QStringLiteral("FH_DESDE")).Text = QStringLiteral("01/03/2025");
    f->Campo(QStringLiteral("FH_HASTA")).Text = QStringLiteral("31/03/2025");
    renumerar(QStringLiteral("RM"), Remito, RemitoNuevo);
    EXPECT_EQ(filasDocumento(RemitoNuevo), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(filasDocumento(Remito), (QList<int>{0, 0, 0, 0, 1, 0}));
    // An entry outside the range: refused, also in a range run.
    const QString abril = QStringLiteral("000500000078R");
    documento(QStringLiteral("RM"), abril, QDate(2025, 4, 10));
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    const QString mensaje = f->LblMensaje;
    renumerar(QStringLiteral("RM"), abril, QStringLiteral("000600000078R"), QStringLiteral("78"));
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].texto, u"No existe el comprobante en el rango de fechas informado.");
    EXPECT_EQ(dialogos->vistos()[0].titulo, u"Aviso al Operador");
    // Refused before its progress line: the label keeps what it showed.
    EXPECT_EQ(f->LblMensaje, mensaje);
    EXPECT_EQ(filasDocumento(abril), (QList<int>{1, 2, 1, 3, 2, 3}));
    // A date that is not one, before anything is read.
    f->Campo(QStringLiteral("FH_HASTA")).Text = QStringLiteral("31/13/2025' OR 1=1");
    dialogos->responder(vbOK);
    renumerar(QStringLiteral("RM"), abril, QStringLiteral("000600000078R"));
    ASSERT_EQ(dialogos->vistos().size(), 3);
    EXPECT_EQ(dialogos->vistos()[2].texto, u"La Fecha Ingresada no es válida!!!");
}

TEST_F(Movimiento, RechazosAntesDeEscribir)
{
    documento(QStringLiteral("RM"), Remito, QDate(2025, 3, 15));
    documento(QStringLiteral("RM"), RemitoNuevo, QDate(2025, 3, 16));
    const struct {
        const char *tc, *origen, *destino, *mensaje;
    } casos[] = {
        {"RM", "000500000077R", "000600000077R", "EL NUEVO COMPROBANTE RM 000600000077R YA EXISTE!!!"},
        {"RM", "000500000079R", "000600000079R", "El Comprobante de Origen no Existe!!!"},
        {"RM", "000500000077R", "00060000007", "Debe informar un campo. NO PUEDE CONTINUAR!!!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos.guion().limpiar();
        dialogos->responder(vbOK);
        renumerar(QString::fromLatin1(c.tc), QString::fromLatin1(c.origen), QString::fromLatin1(c.destino));
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->vistos()[0].texto, QString::fromLatin1(c.mensaje));
        EXPECT_EQ(dialogos->vistos()[0].titulo, u"Aviso al operador!!!");
        EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    }
    EXPECT_EQ(filasDocumento(Remito), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_TRUE(acciones().isEmpty());
    // In a range run the same refusal is silent.
    dialogos.guion().limpiar();
    dialogos->responder(vbOK);
    renumerar(QStringLiteral("RM"), Remito, RemitoNuevo, QStringLiteral("77"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, u"PROCESO FINALIZADO");
}

TEST_F(Movimiento, UnaCopiaRechazadaNoDejaNada)
{
    documento(QStringLiteral("RM"), Remito, QDate(2025, 3, 15));
    vinculos(QStringLiteral("RM"), Remito);
    // A task row of another type already holds the new identifier, under a unique key.
    sql(QStringLiteral("CREATE UNIQUE INDEX UX_PRUEBA_TAREAS ON V_MV_CPTETAREAS (IDCOMPROBANTE)"));
    sql(QStringLiteral("INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE) VALUES ('OT', ?)"),
        {Valor(RemitoNuevo)});
    const QList<int> antes = filasDocumento(Remito);
    f->SinError = true;
    dialogos->responder(vbOK);
    renumerar(QStringLiteral("RM"), Remito, RemitoNuevo);
    EXPECT_EQ(filasDocumento(Remito), antes);
    EXPECT_EQ(filasDocumento(RemitoNuevo), (QList<int>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(cuenta(QStringLiteral("MV_APLICACION"),
                     QStringLiteral("IDCOMPROBANTE = ? OR IDCOMPROBANTE_ORIGEN = ?"),
                     {Valor(Remito), Valor(Remito)}),
              2);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_FALSE(dialogos->vistos()[0].texto.isEmpty());
    EXPECT_FALSE(f->SinError);
    EXPECT_EQ(acciones(),
              QStringList{QStringLiteral("ER RENUMERA RM 000500000077R X RM 000600000077R ERROR")});
}

TEST_F(Movimiento, SoloElGuion)
{
    documento(QStringLiteral("RM"), Remito, QDate(2025, 3, 15));
    QString guion;
    f->GeneraFacturaEnBaseAOtra(QStringLiteral("RM"), QStringLiteral("0005"), QStringLiteral("00000077"),
                                QStringLiteral("R"), QStringLiteral("0006"), QStringLiteral("00000077"),
                                QStringLiteral("R"), true, guion);
    EXPECT_TRUE(guion.startsWith(u" BEGIN TRANSACTION \r\r")) << guion.toStdString();
    EXPECT_FALSE(guion.contains(u"COMMIT", Qt::CaseInsensitive));
    EXPECT_TRUE(guion.contains(u"INSERT INTO V_MV_CPTE ("));
    EXPECT_TRUE(guion.contains(u"'000600000077R'"));
    EXPECT_TRUE(guion.contains(u"\r\r\r\rDELETE FROM "));
    EXPECT_EQ(filasDocumento(Remito), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(filasDocumento(RemitoNuevo), (QList<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(acciones().isEmpty());
}

TEST_F(Movimiento, MismaLetra)
{
    // A ticket belongs to the entry-only types here: only its entry moves.
    const QString tk = QStringLiteral("000100000003B"), nuevo = QStringLiteral("000200000003B");
    documento(QStringLiteral("TK"), tk, QDate(2025, 3, 15));
    f->Campo(QStringLiteral("FH_DESDE")).Text = QStringLiteral("01/01/2030");
    f->ControlaNumeroOC(QStringLiteral("TK"), tk.mid(0, 4), tk.mid(4, 8), QStringLiteral("B"),
                        nuevo.mid(0, 4), nuevo.mid(4, 8), QStringLiteral("B"));
    EXPECT_EQ(filasDocumento(tk), (QList<int>{1, 2, 1, 3, 2, 0}));
    EXPECT_EQ(filasDocumento(nuevo), (QList<int>{0, 0, 0, 0, 0, 3}));
    // A sales document: the links carry the new identifiers; no action row.
    documento(QStringLiteral("RM"), Remito, QDate(2025, 3, 15));
    vinculos(QStringLiteral("RM"), Remito);
    f->ControlaNumeroOC(QStringLiteral("RM"), QStringLiteral("0005"), QStringLiteral("00000077"),
                        QStringLiteral("R"), QStringLiteral("0006"), QStringLiteral("00000077"),
                        QStringLiteral("R"));
    EXPECT_EQ(filasDocumento(RemitoNuevo), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(
        cuenta(QStringLiteral("MV_APLICACION"), QStringLiteral("IDCOMPROBANTE = ?"), {Valor(RemitoNuevo)}),
        1);
    EXPECT_EQ(cuenta(QStringLiteral("MV_APLICACION"), QStringLiteral("IDCOMPROBANTE_ORIGEN = ?"),
                     {Valor(RemitoNuevo)}),
              1);
    EXPECT_TRUE(acciones().isEmpty());
    // Its refusals.
    const struct {
        const char *suc, *letraNueva, *mensaje;
    } casos[] = {{"0000", "R", "EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!"},
                 {"0007", "A", "La letra Origen y destino deben ser Iguales"},
                 {"0007", "R", "El Comprobante de Origen no Existe!!!"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        dialogos.guion().limpiar();
        dialogos->responder(vbOK);
        f->ControlaNumeroOC(QStringLiteral("XX"), QStringLiteral("0001"), QStringLiteral("00000001"),
                            QStringLiteral("R"), QString::fromLatin1(c.suc), QStringLiteral("00000001"),
                            QString::fromLatin1(c.letraNueva));
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->vistos()[0].texto, QString::fromLatin1(c.mensaje));
    }
    // Silent in a range.
    dialogos.guion().limpiar();
    f->Campo(QStringLiteral("NROHASTA")).Text = QStringLiteral("3");
    f->ControlaNumeroOC(QStringLiteral("XX"), QStringLiteral("0001"), QStringLiteral("00000001"),
                        QStringLiteral("R"), QStringLiteral("0007"), QStringLiteral("00000001"),
                        QStringLiteral("R"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(Movimiento, RangoConUnDestinoOcupado)
{
    for (const char *nro : {"00000010", "00000011", "00000012"})
        documento(QStringLiteral("RM"), QStringLiteral("0005") + QLatin1String(nro) + u'R',
                  QDate(2025, 3, 15));
    documento(QStringLiteral("RM"), QStringLiteral("000600000021R"), QDate(2025, 3, 15));
    dialogos->responder(vbOK);
    renumerar(QStringLiteral("RM"), QStringLiteral("000500000010R"), QStringLiteral("000600000020R"),
              QStringLiteral("12"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].texto, u"PROCESO FINALIZADO");
    EXPECT_EQ(filasDocumento(QStringLiteral("000500000010R")), (QList<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(filasDocumento(QStringLiteral("000500000011R")), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(filasDocumento(QStringLiteral("000500000012R")), (QList<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(filasDocumento(QStringLiteral("000600000020R")), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(filasDocumento(QStringLiteral("000600000022R")), (QList<int>{1, 2, 1, 3, 2, 3}));
}

// Keys with apostrophes are values; the sales road gets the refusal back without a word.
TEST_F(Movimiento, ClavesConApostrofesYElCaminoDeVentas)
{
    const QString raro = QStringLiteral("0005000000'7'");
    documento(QStringLiteral("RM"), raro, QDate(2025, 3, 15));
    QString motivo;
    EXPECT_TRUE(Renumeracion::MueveComprobanteGrabado(
        QStringLiteral("RM"), raro.mid(0, 4), raro.mid(4, 8), raro.mid(12), QStringLiteral("0006"),
        QStringLiteral("00000007"), QStringLiteral("R"), motivo))
        << motivo.toStdString();
    EXPECT_EQ(filasDocumento(QStringLiteral("000600000007R")), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(filasDocumento(raro), (QList<int>{0, 0, 0, 0, 0, 0}));
    // ... but no such key is ever written.
    EXPECT_FALSE(Renumeracion::MueveComprobanteGrabado(
        QStringLiteral("RM"), QStringLiteral("0006"), QStringLiteral("00000007"), QStringLiteral("R"),
        QStringLiteral("0007"), QStringLiteral("000000'7"), QStringLiteral("R"), motivo));
    EXPECT_TRUE(motivo.startsWith(u"El Número Destino")) << motivo.toStdString();
    EXPECT_FALSE(Renumeracion::MueveComprobanteGrabado(
        QStringLiteral("RM"), QStringLiteral("0005"), QStringLiteral("00000001"), QStringLiteral("R"),
        QStringLiteral("0006"), QStringLiteral("00000001"), QStringLiteral("R"), motivo));
    EXPECT_EQ(motivo, u"El Comprobante de Origen no Existe!!!");
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// A destination that is not a document key, typed in the form's fields: the field's message and
// nothing moved, also when only the last number of a range would not fit.
TEST_F(Movimiento, DestinosQueNoSonClaves)
{
    documento(QStringLiteral("RM"), Remito, QDate(2025, 3, 15));
    const QString sucursal = QStringLiteral("El Punto de Venta Destino debe ser un número de 1 a 9999. NO "
                                            "PUEDE CONTINUAR!!!");
    const QString numero = QStringLiteral("El Número Destino debe ser un número de 1 a 99999999. NO PUEDE "
                                          "CONTINUAR!!!");
    const QString letra =
        QStringLiteral("La Letra Destino debe ser A, B, C, E, R, X o M. NO PUEDE CONTINUAR!!!");
    const struct {
        const char *suc, *nro, *letra, *hasta;
        const QString &mensaje;
    } casos[] = {
        {"0006", "123456789", "R", "", numero},
        {"0006", "-77", "R", "", numero},
        {"0006", "00000000", "R", "", numero},
        {"0006", "12a", "R", "", numero},
        {"0006", "1.5e9", "R", "", numero},
        {"-6", "00000077", "R", "", sucursal},
        {"12345", "00000077", "R", "", sucursal},
        {"0", "00000077", "R", "", sucursal},
        {"0006", "00000077", "'", "", letra},
        {"0006", "00000077", "Z", "", letra},
        {"0006", "00000077", "RR", "", letra},
        {"0006", "00000077", " ", "", letra},
        // A range of three from 99999998: its last destination has nine digits.
        {"0006", "99999998", "R", "79", numero},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.suc) + '|' + c.nro + '|' + c.letra);
        dialogos.guion().limpiar();
        dialogos->responder(vbOK);
        renumerar(QStringLiteral("RM"), Remito, QString::fromLatin1(c.suc), QString::fromLatin1(c.nro),
                  QString::fromLatin1(c.letra), QString::fromLatin1(c.hasta));
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->vistos()[0].texto, c.mensaje);
        EXPECT_EQ(dialogos->vistos()[0].titulo, u"Aviso al operador!!!");
        EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
        EXPECT_EQ(f->LblMensaje, u".");
    }
    EXPECT_EQ(filasDocumento(Remito), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_TRUE(acciones().isEmpty());
}

// Two workstations moving two documents onto one key: the second waits for the first one's
// transaction, then finds its document there and is told so; one document under the key.
TEST_F(Movimiento, DosMovimientosSobreUnaClave)
{
    const QString destino = QStringLiteral("000700000040A");
    for (const char *nro : {"000500000031A", "000500000032A"})
        documento(QStringLiteral("AJ"), QString::fromLatin1(nro), QDate(2025, 3, 15));
    {
        ADODB::Transaccion tx(db->gCnn());
        MovimientoRenumera m;
        ASSERT_EQ(m.mover(pedido(QStringLiteral("AJ"), QStringLiteral("000500000031A"), destino)).estado,
                  E::Movido);
        HijoConcurrente otro(
            base->cadena(),
            {QStringLiteral("mover"), QStringLiteral("AJ"), QStringLiteral("000500000032A"), destino},
            QStringLiteral("kd_hijo_renumera"));
        ASSERT_TRUE(otro.esperarBloqueado());
        tx.commit();
        EXPECT_TRUE(otro.terminar().contains(QStringLiteral("no EL NUEVO COMPROBANTE YA EXISTE!!!")));
    }
    EXPECT_EQ(filasDocumento(destino), (QList<int>{0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(filasDocumento(QStringLiteral("000500000032A")), (QList<int>{1, 2, 1, 3, 2, 3}));

    // A sale stores the destination's number while a move onto it runs: the move is told in its own
    // words, whichever engine stops it (the check under the lock, or the header's unique index).
    const QString ocupado = QStringLiteral("000700000041R");
    documento(QStringLiteral("RM"), Remito, QDate(2025, 3, 15));
    {
        ADODB::Transaccion tx(db->gCnn());
        documento(QStringLiteral("RM"), ocupado, QDate(2025, 3, 16));
        HijoConcurrente otro(base->cadena(), {QStringLiteral("mover"), QStringLiteral("RM"), Remito, ocupado},
                             QStringLiteral("kd_hijo_renumera"));
        ASSERT_TRUE(otro.esperarBloqueado());
        tx.commit();
        const QStringList lineas = otro.terminar();
        EXPECT_TRUE(lineas.contains(QStringLiteral("no EL NUEVO COMPROBANTE RM 000700000041R YA EXISTE!!!")))
            << lineas.join(u'|').toStdString();
    }
    EXPECT_EQ(filasDocumento(Remito), (QList<int>{1, 2, 1, 3, 2, 3}));
    EXPECT_EQ(filasDocumento(ocupado), (QList<int>{1, 2, 1, 3, 2, 3}));
}

} // namespace
