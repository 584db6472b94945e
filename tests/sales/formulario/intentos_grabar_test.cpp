// The save command's attempts and what follows them: the caption, the order note's closing, the
// renumbering loop, a failed save, the final-price conversion, the companion document, the
// follow-up (credit application, electronic print, automatic mode, restart, point of sale), the
// common tail and the pending supplier-return note; the look-ups on the engine of this run.
#include "sales/formulario/intentos_grabar.h"

#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/formulario/documento_venta_armado.h"
#include "sales/grabacion/devolucion_proveedores.h"
#include "sales/grabacion/documentos_derivados.h"
#include "sales/grabar_prueba.h"
#include "sales/intentos_prueba.h"
#include "sales/operador_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QHash>

namespace {

using namespace Ventas;

// The caption separates its heading from the type with exactly ten blanks, so the expected text is
// built with the same run and a changed width fails the test.
const QString Diez(10, u' ');

// Which block asked for its document, as the tests compare them.
QString nombre(PedidoDocumento pedido)
{
    // There is no default branch, so a compiler that checks enum switches can point here when a
    // new block is added to PedidoDocumento.
    switch (pedido) {
    case PedidoDocumento::Grabar:
        return QStringLiteral("grabar");
    case PedidoDocumento::Acompanante:
        return QStringLiteral("acompanante");
    case PedidoDocumento::Renumerado:
        return QStringLiteral("renumerado");
    }
    // Reached only for a value outside the three enumerators. The null string equals none of the
    // names the tests compare with.
    return QString();
}

// The type appears by its caption in capitals and its code stays out: "Factura A" with code FC
// gives "FACTURA A ** 0001-00000012-A **".
TEST(CaptionComando, CabezaTipoYNumero)
{
    const QString item = ItemTC(QStringLiteral("Factura A"), QStringLiteral("FC"));
    struct Caso {
        bool devolucion, proveedor;
        const char *cabeza;
    };
    // The four rows cover both flags. The supplier flag decides first: with it set the heading is
    // "DEBITOS A PROVEEDORES" whether or not the return flag is set, and the return flag counts
    // only without it.
    for (const Caso c :
         {Caso{false, false, "Carga de Comprobantes"}, Caso{true, false, "DEVOLUCION A PROVEEDORES"},
          Caso{true, true, "DEBITOS A PROVEEDORES"}, Caso{false, true, "DEBITOS A PROVEEDORES"}})
        EXPECT_EQ(CaptionComando(item, c.devolucion, c.proveedor, QStringLiteral("0001"),
                                 QStringLiteral("00000012"), QStringLiteral("A")),
                  QLatin1String(c.cabeza) + Diez + QStringLiteral("FACTURA A ** 0001-00000012-A **"));
}

// The restart line must carry every pair of the original command line in its order, except the
// password one.
TEST(LineaReinicio, SinClave)
{
    // The pair goes together with its own semicolon, so the line neither doubles a separator nor
    // loses the closing one.
    EXPECT_EQ(LineaReinicio(QStringLiteral("@Server=S;@DbName=B;@Usuario=u;@Password=secreta;@Caja=1;")),
              QStringLiteral("@Server=S;@DbName=B;@Usuario=u;@Caja=1;"));
    // The key is matched whatever its case and with blanks around the name, the equals sign and
    // the value. The last pair has no semicolon and none is added.
    EXPECT_EQ(LineaReinicio(QStringLiteral("@Server=S; @password = x ;@Caja=2")),
              QStringLiteral("@Server=S;@Caja=2"));
}

// Runs the real command steps and the real attempts on a test schema, with the form, the operator
// and the transaction answered by lambdas that record what they were asked. A test changes the
// recorded state or one lambda, calls grabar() and then reads the lists back. The object behind
// each test is new, so the lists and the answer queue start empty.
class IntentosTest : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // This flag is global to the process and turns the direction of the combined types around,
        // so its value is kept here and put back in TearDown. Tests that need it on set it
        // themselves.
        maderera = ModGlobal::gMaderera;
        ModGlobal::gMaderera = false;
        // The boxes must exist before tipo, campo or numero run, since campo writes straight into
        // this array.
        f.txtfields = CamposEncabezado();
        tipo("Factura", "FC");
        campo("CUENTA") = QStringLiteral("C15");
        numero("0001", "00000012", "A");
        // The number book of type FC, letter A: last number 12, upper end 99999999. With number 12
        // taken, the renumbering therefore arrives at 13.
        ejecutar(
            QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, "
                           "A_NRO_HASTA) VALUES ('FC', 1, 'A', 1, 12, 99999999)"));
        totales = std::make_shared<clsTotales>();
        g2.setCols(ColArticulo::Columnas);
        g3.setCols(ColOtroConcepto::Columnas);
        // A setting that is not in ajustes reads as one blank, not as an empty string. Names are
        // looked up in capitals, so a test has to store its keys in capitals or the value is not
        // found.
        sc.cfg = [this](const QString &k) { return ajustes.value(k.toUpper(), QStringLiteral(" ")); };
        // These two lambdas route the command's attempts and its tail to the fixture's own
        // IntentosGrabar. A test that needs a fresh one for a further run must replace both, or
        // the tail would work on a different object than the attempts.
        sc.intentos = [this](ComandoGrabar &cmd) { return intentos.Intentos(cmd); };
        sc.colaComun = [this](ComandoGrabar &cmd) { intentos.ColaComun(cmd); };
        // The state holds pointers to the fixture's flags, so what the command writes through them
        // can be read directly in the test.
        e.pAceptar = &pAceptar;
        e.pCancelar = &pCancelar;
        e.mGrabandoCpteGenerado = &generando;
        e.mProcesando = &procesando;
        // A copy of the function, but it still reads the fixture's ajustes, so settings a test
        // adds later are seen through both.
        s.cfg = sc.cfg;
        // The form's grid routines on the test's grids.
        s.eliminaRecargoTjt = [this] {
            // A failed save releases the engine, so the pointer is tested first. The surcharge has
            // to be taken out while the engine still exists.
            if (totales)
                totales->EliminaRecargoTjt(&g3);
        };
        // The companion the form takes: its header into the boxes, as the form shows it.
        s.tomaCompanero = [this](const DocumentoVenta &c, const QString &lugarEntrega) {
            // The whole document is kept before the boxes change, so a test can check both what
            // was handed over and what the header shows afterwards. The value returned tells
            // whether the form accepted its lines; a test sets the tomaCompanero flag to false to
            // refuse them.
            companeros.push_back(c);
            lugares << lugarEntrega;
            campo("AP_SUCURSAL") = c.aplicado.sucursal;
            campo("AP_NUMERO") = c.aplicado.numero;
            campo("AP_LETRA") = c.aplicado.letra;
            campo("CONCEPTO") = c.encabezado.observaciones;
            // From here on lblTC is the type of the first document, which is why grabar() keeps
            // the earlier value in lblTCInicial before the attempts start.
            f.lblTC = c.encabezado.tipoAplicado;
            return tomaCompanero;
        };
        // The save: the inputs the form hands down (which block asked kept), the answers queued
        // ("tomado": the number was taken), the number given on success.
        fo.operador = &guion;
        // Called once for each block that saves. The two lists grow together, so entry i of one
        // belongs to entry i of the other, and their length tells how many times the inputs were
        // asked for.
        s.documento = [this](PedidoDocumento pedido, const QString &recepcion) {
            estadosRecepcion << recepcion;
            pedidosDocumento << nombre(pedido);
            return entradas();
        };
        // Plays the transaction without storing the document. What would be saved is noted first,
        // so a refused attempt leaves its entry in guardados too: the size of that list counts
        // attempts, not stored documents.
        s.transaccion = [this](GrabacionVentas &grabacion) {
            const NumeroVenta &n = grabacion.documento.numero; // the document's, not the header's
            guardados << n.sucursal + n.numero + n.letra + u'/' + f.TextoTC().right(4).trimmed();
            // Prices are noted as they reach the transaction, after any final-price conversion, in
            // the form price/total, such as "100/200".
            for (const LineaArticuloVenta &l : grabacion.documento.articulos)
                preciosAlGrabar << l.precioUnitario.texto() + u'/' + l.total.texto();
            // An empty queue means success, so a test queues just its failures. "ok" stores,
            // "tomado" is an error that asks for a new number, and any other word is an error that
            // does not.
            const QString r = respuestas.isEmpty() ? QStringLiteral("ok") : respuestas.takeFirst();
            grabacion.mHayError = r != QLatin1String("ok");
            grabacion.mRenumerar = r == QLatin1String("tomado");
            // The key is written to the table so that the search for the next number finds it
            // occupied, as it would after another station's save.
            if (grabacion.mRenumerar)
                tomado(grabacion.documento);
        };
        // The renumbered document's number into the header, as the form shows it.
        guion.muestraNumero = [this](const NumeroVenta &n) {
            // Counts how often the header was given a number, and moves it, so that the next
            // inputs built from the boxes carry the new number.
            ++renumeraciones;
            numero(n.sucursal, n.numero, n.letra);
        };
        // Makes a callback that appends a fixed word to llamadas. The text is kept as a bare
        // pointer, which holds because it is given string literals, and these live as long as the
        // program.
        auto anota = [this](const char *que) { return [this, que] { llamadas << QLatin1String(que); }; };
        s.verificaMail = anota("mail");
        s.inicializa = anota("inicializa");
        s.form_Unload = anota("unload");
        s.verificaNPBloqueada = anota("bloqueo");
        s.descargarFormTotales = anota("descargaTotales");
        s.campoValida = [this](const QString &c) {
            // The call is noted before the answer is worked out, so a refused field is listed as
            // well. Names in rechazos are compared exactly, capitals included.
            llamadas << QStringLiteral("valida ") + c;
            return !rechazos.contains(c);
        };
        s.pantalla = [this](bool h) {
            llamadas << (h ? QStringLiteral("desbloquea") : QStringLiteral("bloquea"));
        };
        s.leeImprimir = [this] { return imprimir; };
        s.fijaImprimir = [this](int v) { imprimir = v; };
        s.cambiaTipo = [this](const QString &item) {
            // The new type is added at the end and selected there. The earlier entries keep their
            // places, and neither the number nor any other box changes.
            f.CmbTC << item;
            f.SeleccionaTC(int(f.CmbTC.size()) - 1);
        };
        s.tbrCargaCpte_ButtonClick = [this](int b) { llamadas << QStringLiteral("boton %1").arg(b); };
    }
    void TearDown() override
    {
        ModGlobal::gMaderera = maderera;
        // Also global to the process. It is cleared here so that a test with an electronic type
        // does not leave the next one in that state.
        gEsCpteElectronico = false;
        ConEsquema::TearDown();
    }

    void tipo(const char *caption, const char *codigo)
    {
        // Replaces the whole list with one entry, so index 0 is the type the test asked for,
        // whatever was added by cambiaTipo before.
        f.CmbTC = {ItemTC(QString::fromUtf8(caption), QLatin1String(codigo))};
        f.SeleccionaTC(0);
    }
    QString &campo(const char *dataField)
    {
        // Returns a reference, so the same call reads and writes a box. The index is used as it
        // comes, so the name must be one of the header's fields.
        return f.txtfields[std::size_t(f.IndiceCampo(QLatin1String(dataField)))].Text;
    }
    void numero(const QString &suc, const QString &nro, const QString &letra)
    {
        campo("SUCURSAL") = suc;
        campo("NUMERO") = nro;
        campo("LETRA") = letra;
    }
    // The document's number stored meanwhile by another station (the invoice book counts from 12).
    void tomado(const DocumentoVenta &d)
    {
        // The key is branch, number and letter run together, for example 0001, 00000012 and A as
        // 000100000012A. The type is trimmed so that it matches the code the look-ups ask for.
        ejecutar(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('%1', '%2')")
                .arg(d.encabezado.tipoBase.trimmed(), d.numero.sucursal + d.numero.numero + d.numero.letra));
    }
    void numero(const char *suc, const char *nro, const char *letra)
    {
        // String literals pick this overload. They are turned into QString here, which makes the
        // inner call choose the other one instead of calling itself.
        numero(QLatin1String(suc), QLatin1String(nro), QLatin1String(letra));
    }
    // The save's inputs as the form hands them down: its document holds the key the boxes show. As
    // the form does, a totals engine a failed save released is made again.
    std::shared_ptr<EntradasGrabacion> entradas()
    {
        if (!totales)
            totales = std::make_shared<clsTotales>();
        // A new object for every request, with its own copy of the article lines. A conversion
        // made on one attempt's inputs therefore cannot reach the next attempt's.
        auto en = std::make_shared<EntradasGrabacion>(cmn);
        en->g.documento.numero = {campo("SUCURSAL"), campo("NUMERO"), campo("LETRA")};
        en->g.documento.encabezado.tipoBase = f.FNTC();
        en->g.documento.encabezado.textoTipo = f.TextoTC();
        en->g.documento.articulos = articulos;
        return en;
    }
    // Steps 15 to 25 as the command runs them after its checks, on the type the form shows.
    SalidaPaso grabar()
    {
        // The order matters: the keys are made first, then the applied type and the document type
        // are noted while the form still shows the first document, because a companion changes
        // both during the attempts.
        ComandoGrabar cmd(fo, sc, 30);
        cmd.ClavesComprobante();
        intentos.lblTCInicial = f.lblTC;
        e.tipoBase = f.FNTC();
        e.textoTipo = f.TextoTC();
        const SalidaPaso r = cmd.IntentosDeGrabacion();
        // Cola means the command goes on to its common tail. With Deja the step has already ended
        // the command, so the tail must not run and its calls do not appear in llamadas.
        if (r == SalidaPaso::Cola)
            cmd.ColaComun();
        return r;
    }
    void ejecutar(const QString &sql) { ConObjetoDB::ejecutar(*db, sql); }
    QStringList titulos(const DialogosDePrueba &d) const
    {
        QStringList t;
        for (const DialogoVisto &v : const_cast<DialogosDePrueba &>(d)->vistos())
            t << v.titulo;
        return t;
    }

    // Members are built in the order they are declared. The form's wrapper takes f, doc, g and
    // totales, and the attempts take e and s, so those must stand above the objects that use them.
    EstadoVentas f;
    VariablesDocumento doc;
    EstadoGrabar g;
    // Shared with the command through fo: a failed save empties this very pointer, which is how a
    // test sees that the engine was released.
    std::shared_ptr<clsTotales> totales;
    QString lugar;
    FormularioGrabar fo{f, doc, g, totales};
    prueba::GrabarDePrueba sc;
    EstadoIntentos e;
    prueba::IntentosDePrueba s;
    IntentosGrabar intentos{e, s};
    prueba::OperadorDePrueba guion;
    QList<LineaArticuloVenta> articulos; // the articles of the document handed down
    GrillaFlex g2, g3;
    std::vector<DocumentoVenta> companeros; // what the form was handed to take
    QStringList lugares;
    bool tomaCompanero = true;
    ClsCmnCptes cmn;
    QHash<QString, QString> ajustes;
    QStringList respuestas, guardados, llamadas, preciosAlGrabar, estadosRecepcion, rechazos,
        pedidosDocumento;
    int renumeraciones = 0, imprimir = 0;
    // procesando starts as true so that a test can see the command lower it; the other flags start
    // as false so that a test can see them raised.
    bool pAceptar = false, pCancelar = false, generando = false, procesando = true;
    bool maderera = false;
};

// ---- Renumbering -------------------------------------------------------------------------------

// The renumbered document is saved under the number the renumbering gave it, whatever the header
// shows; the header is handed that number to show.
TEST_F(IntentosTest, ElRenumeradoSeGrabaConElNumeroDeSuDocumento)
{
    QStringList mostrados;
    // This version notes the number but leaves the boxes alone. The second set of inputs is
    // therefore built with number 12 again, and the save under 14 shows that the number comes from
    // the renumbering, not from the header.
    guion.muestraNumero = [&](const NumeroVenta &n) { mostrados << n.sucursal + n.numero + n.letra; };
    // Number 13 is occupied beforehand. Number 12 is taken during the first attempt, so the search
    // passes over 13 and gives 14.
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '000100000013A')"));
    respuestas = {QStringLiteral("tomado")};
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar();
    EXPECT_EQ(guardados,
              (QStringList{QStringLiteral("000100000012A/FC"), QStringLiteral("000100000014A/FC")}));
    EXPECT_EQ(mostrados, QStringList{QStringLiteral("000100000014A")});
    EXPECT_EQ(campo("NUMERO"), QStringLiteral("00000012")) << "the header left as the form had it";
}

TEST_F(IntentosTest, NumeroTomadoDosVecesLuegoGuardaYAvisaUnaVez)
{
    // Two refusals and then the empty queue, which means success: the attempts go 12, 13, 14.
    respuestas = {QStringLiteral("tomado"), QStringLiteral("tomado")};
    DialogosDePrueba d;
    d->responder(vbOK);
    EXPECT_EQ(grabar(), SalidaPaso::Cola);
    EXPECT_EQ(guardados, (QStringList{QStringLiteral("000100000012A/FC"), QStringLiteral("000100000013A/FC"),
                                      QStringLiteral("000100000014A/FC")}));
    EXPECT_EQ(renumeraciones, 2);
    // The counter holds renumberings, not saves: three saves were tried but the number changed
    // twice.
    EXPECT_EQ(intentos.mIntentos, 2);
    // The operator hears about the number once, after it is stored. Telling each renumbering would
    // announce 13, which was never used.
    ASSERT_EQ(d->vistos().size(), 1);
    EXPECT_EQ(d->vistos()[0].texto, QStringLiteral("El numero asignado es: 0001 00000014A"));
    EXPECT_EQ(d->vistos()[0].titulo, QStringLiteral("Aviso al Operador"));
    EXPECT_FALSE(f.mHayError);
    EXPECT_TRUE(llamadas.contains(QStringLiteral("mail")));

    // The next command counts from 0 again.
    IntentosGrabar otro(e, s);
    EXPECT_EQ(otro.mIntentos, 0);
}

TEST_F(IntentosTest, SeisRenumeracionesTerminanConLaNumeracionDuplicada)
{
    // More refusals than the command may use up, so it is the limit that ends the loop and not the
    // queue.
    for (int i = 0; i < 10; ++i)
        respuestas << QStringLiteral("tomado");
    DialogosDePrueba d;
    d->responder(vbOK);
    EXPECT_EQ(grabar(), SalidaPaso::Cola);
    // Saves are tried with 12 to 17. The sixth refusal still renumbers, which leaves 18 in the
    // header although nothing was tried with it. The step ends with Cola, so the common tail runs,
    // but the follow-up with its mail does not.
    EXPECT_EQ(guardados.size(), 6);
    EXPECT_EQ(campo("NUMERO"), QStringLiteral("00000018"));
    EXPECT_EQ(d->ultimo().texto,
              QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y "
                             "vuelva a intentarlo!"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_FALSE(llamadas.contains(QStringLiteral("mail")));
}

// Every save block takes the inputs the form hands down at that moment and runs the transaction on
// them itself; the applied-invoice prompt inside it and the notice of the stored document are the
// operator's.
TEST_F(IntentosTest, CadaBloqueTomaSusEntradasYElOperadorRespondeLoQueLaGrabacionPregunta)
{
    prueba::OperadorDePrueba operador;
    fo.operador = &operador;
    QStringList pedidos;
    // Answers the applied-invoice prompt by filling a box of the filter it was given, and notes
    // the caption to show which prompt it was.
    operador.aplicado = [&](FiltroOCPend &filtro) {
        pedidos << filtro.Caption;
        filtro.TxtFields[0] = QStringLiteral("0001");
    };
    std::vector<const EntradasGrabacion *> dadas;
    QStringList pedidas;
    s.documento = [&](PedidoDocumento pedido, const QString &) {
        pedidas << nombre(pedido);
        auto en = entradas();
        dadas.push_back(en.get());
        return en;
    };
    respuestas = {QStringLiteral("tomado")};
    std::vector<const GrabacionVentas *> grabadas;
    s.transaccion = [&](GrabacionVentas &grabacion) {
        grabadas.push_back(&grabacion);
        // A fatal check leaves just this lambda, not the test. In that case the list of grabadas
        // and the checks after grabar() tell what went wrong.
        ASSERT_TRUE(grabacion.servicios.mostrarFiltroOCPend);
        FiltroOCPend filtro;
        filtro.Caption = CaptionComprobanteAplicado;
        grabacion.servicios.mostrarFiltroOCPend(filtro);
        const QString r = respuestas.isEmpty() ? QStringLiteral("ok") : respuestas.takeFirst();
        grabacion.mHayError = r != QLatin1String("ok");
        grabacion.mRenumerar = r == QLatin1String("tomado");
        if (grabacion.mRenumerar)
            tomado(grabacion.documento);
    };
    QStringList guardadas;
    // Runs after every transaction, the refused one included, and sees from the result whether a
    // renumbering follows.
    s.trasTransaccion = [&](const ResultadoGrabacion &r) {
        guardadas << (r.renumerar ? QStringLiteral("renumerar") : QStringLiteral("grabado"));
        return true;
    };
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar();
    ASSERT_EQ(dadas.size(), 2u); // the renumbering asked for them again
    EXPECT_EQ(pedidas, (QStringList{QStringLiteral("grabar"), QStringLiteral("renumerado")}));
    ASSERT_EQ(grabadas.size(), 2u);
    // The same address means the transaction works on the very object the form handed down. Each
    // attempt must run on its own inputs: the first on the first set, the renumbered one on the
    // second.
    EXPECT_EQ(grabadas[0], &dadas[0]->g);
    EXPECT_EQ(grabadas[1], &dadas[1]->g);
    // The list holds the caption twice: the prompt belongs to the transaction, so each attempt
    // asks again.
    EXPECT_EQ(pedidos, QStringList(2, CaptionComprobanteAplicado));
    EXPECT_EQ(guardadas, (QStringList{QStringLiteral("renumerar"), QStringLiteral("grabado")}));
    // Two transactions ran but one notice came, with the number finally stored. The refused
    // attempt under 12 is not announced.
    EXPECT_EQ(operador.avisos, QStringList{QStringLiteral("Comprobante grabado: Factura A 0001-00000013")});
}

// Without the form's inputs nothing is saved.
TEST_F(IntentosTest, SinEntradasNoSeGraba)
{
    // Assigning nullptr leaves the function empty, so the block has to test it before the call.
    // The empty list of saves below shows that the transaction is not reached either.
    s.documento = nullptr; // no document handed down
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar();
    EXPECT_TRUE(f.mHayError);
    EXPECT_TRUE(guardados.isEmpty());
    EXPECT_EQ(d->ultimo().texto,
              QStringLiteral("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"));
}

// A value of the form the field validation refuses stops the block before the form hands its inputs
// down: told once with the field's message, nothing saved; put right, the block saves.
TEST_F(IntentosTest, ValorQueElCampoRechazaNoLlegaALaGrabacion)
{
    QString invalido = QStringLiteral("Debe ingresar un valor numerico (Devoluciones)");
    // Captures the text by reference, so clearing it further down changes the answer without
    // setting the function again. An empty text means that the form has no refused value.
    s.valorDeCampoInvalido = [&] { return invalido; };
    {
        DialogosDePrueba d;
        d->responder(vbOK);
        grabar();
        EXPECT_TRUE(f.mHayError);
        // The fixture notes a reception status at every request for inputs, so an empty list
        // proves that the check comes before the request.
        EXPECT_TRUE(estadosRecepcion.isEmpty()); // the inputs were never asked for
        EXPECT_TRUE(guardados.isEmpty());
        ASSERT_EQ(d->vistos().size(), 1);
        EXPECT_EQ(d->vistos()[0].texto, invalido);
        EXPECT_EQ(d->vistos()[0].icono, vbCritical);
        EXPECT_EQ(d->vistos()[0].titulo, QStringLiteral("Aviso al operador"));
    }
    invalido.clear();
    // The error of the first run is put back by hand so that the second one starts as a new
    // command would. No dialog answers are needed there, since a save under the number shown asks
    // nothing.
    f.mHayError = false;
    grabar();
    EXPECT_FALSE(f.mHayError);
    EXPECT_EQ(guardados, QStringList{QStringLiteral("000100000012A/FC")});
}

TEST_F(IntentosTest, GuardadoConOtroNumeroQueElMostradoSeAvisa)
{
    // The transaction itself changes the number, from 12 to 20, and does not ask for a
    // renumbering. The notice must therefore depend on mNumeroTomado and on the document's number,
    // not on the renumbering loop having run.
    s.transaccion = [](GrabacionVentas &grabacion) {
        grabacion.documento.numero = {QStringLiteral("0001"), QStringLiteral("00000020"),
                                      QStringLiteral("A")};
        grabacion.mNumeroTomado = true;
    };
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar();
    EXPECT_EQ(d->ultimo().texto, QStringLiteral("El numero asignado es: 0001 00000020A"));
}

TEST_F(IntentosTest, FallaQueNoEsDelNumeroDejaElDocumentoSinImprimirNiEnviar)
{
    // Any word but "ok" and "tomado" is an error without a new number, so the loop must stop after
    // one attempt.
    respuestas = {QStringLiteral("falla")};
    e.mModoFacturaElectronica = true;
    // Printing is asked for and the print function is watched, so that its absence is due to the
    // failed save and not to the button.
    imprimir = 1;
    bool impreso = false;
    s.imprimirComprobante = [&](const ImpresionElectronica &) { impreso = true; };
    // The card surcharge row of the other-concepts grid (the default surcharge account).
    g3.setRows(3);
    // Row 1 carries the surcharge account and must lose its amount. Row 2 has a different account
    // and must keep it, which shows that the clean-up selects by account and does not empty the
    // grid.
    g3.setTextMatrix(1, ColOtroConcepto::Cuenta, QStringLiteral("43101"));
    g3.setTextMatrix(1, ColOtroConcepto::Importe, QStringLiteral("12"));
    g3.setTextMatrix(2, ColOtroConcepto::Cuenta, QStringLiteral("50000"));
    EXPECT_EQ(grabar(), SalidaPaso::Cola);
    EXPECT_EQ(g3.TextMatrix(1, ColOtroConcepto::Importe), QString());
    EXPECT_EQ(g3.TextMatrix(2, ColOtroConcepto::Cuenta), QStringLiteral("50000"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_FALSE(totales) << "the engine is released";
    EXPECT_FALSE(impreso);
    // The complete list, so it also shows what is missing: no mail and no clearing of the form,
    // which leaves the typed document there to be tried again. The screen is unlocked after the
    // failure too.
    EXPECT_EQ(llamadas, (QStringList{QStringLiteral("bloquea"), QStringLiteral("desbloquea"),
                                     QStringLiteral("descargaTotales")}));
    EXPECT_TRUE(intentos.mDespues.habilitaBarra);
    EXPECT_EQ(renumeraciones, 0);
}

TEST_F(IntentosTest, PreciosForzadosRechazadosTerminanElComando)
{
    // The refusal comes before anything is saved and ends the command with Deja. As the common
    // tail is then skipped, procesando and mValidacionFinal have to be put back on this path
    // itself, or the form would stay busy.
    s.datosValidos2 = [] { return false; };
    f.mValidacionFinal = true;
    EXPECT_EQ(grabar(), SalidaPaso::Deja);
    EXPECT_TRUE(guardados.isEmpty());
    EXPECT_FALSE(procesando);
    EXPECT_TRUE(f.mHayError);
    EXPECT_FALSE(f.mValidacionFinal);
}

TEST_F(IntentosTest, EstadoDeRecepcionSeGuardaConElDocumento)
{
    tipo("Recepcion", "REC");
    // The blanks around the value are there to show that the status is trimmed before it is handed
    // down.
    s.estadoRecepcion = [] { return QStringLiteral(" 02 "); };
    // The taken number forces a second set of inputs, and the status has to go with that one as
    // well; otherwise the stored document would lose it.
    respuestas = {QStringLiteral("tomado")};
    DialogosDePrueba d;
    d->responder(vbOK);
    grabar();
    EXPECT_EQ(estadosRecepcion, (QStringList{QStringLiteral("02"), QStringLiteral("02")}));
    tipo("Factura", "FC");
    estadosRecepcion.clear();
    // The function still answers " 02 ", but for an invoice an empty status is handed down, so the
    // type decides and not the presence of a status.
    grabar();
    EXPECT_EQ(estadosRecepcion, QStringList{QString()});
}

// ---- Final prices --------------------------------------------------------------------------------

// An article line with its price, quantity and total as the document reads them.
LineaArticuloVenta lineaPrecio(const char *precio, const char *cantidad)
{
    // The amounts are text with a decimal comma. Total and stock price are derived from the unit
    // price, so the three agree at the start and the tests can check that a conversion moves them
    // together.
    LineaArticuloVenta l;
    l.codigo = QStringLiteral("TABLA");
    l.precioUnitario = Moneda::desdeTexto(QLatin1String(precio));
    l.cantidad = Moneda::desdeTexto(QLatin1String(cantidad));
    l.total = l.precioUnitario * l.cantidad;
    l.stock.precioUnitario = NumeroStock(l.precioUnitario);
    return l;
}

// Order and delivery notes lose VAT alone: 110,50 / 1,105 = 100 and 121 / 1,21 = 100, although
// both rows carry a perception and the second a tax of 7. An invoice also loses the perception,
// whose rate is added to the VAT rate: 121 / 1,24 = 97,5806. With both rates given, 3 is used and
// not 5, which would give 121 / 1,26.
TEST(PreciosFinales, DelDocumentoAlDocumento)
{
    struct Caso {
        const char *tipo;
        Moneda retIB, retIVA;
        double iva;
        const char *impuestos, *precio, *cantidad, *guardado, *total;
    };
    for (const Caso &c : {
             Caso{"NP", Moneda(2), Moneda(), 10.5, "0", "110,50", "2", "100", "200"},     // VAT out only
             Caso{"RM", Moneda(), Moneda(5), 21, "7", "121", "1", "100", "100"},          // the VAT one
             Caso{"FC", Moneda(3), Moneda(5), 21, "0", "121", "1", "97,5806", "97,5806"}, // IIBB wins
             Caso{"FC", Moneda(), Moneda(3), 21, "12,4", "136,4", "3", "99,7", "299,1"},  // its taxes out
             Caso{"FC", Moneda(), Moneda(), 21, "0", "121,50", "2", "121,5", "243"},      // no perception
         }) {
        SCOPED_TRACE(std::string(c.tipo) + ' ' + c.precio);
        DocumentoVenta d;
        d.encabezado.tipoBase = QLatin1String(c.tipo);
        d.articulos = {lineaPrecio(c.precio, c.cantidad)};
        d.articulos[0].impuestos = Moneda::desdeTexto(QLatin1String(c.impuestos));
        const DocumentoVenta g = PreciosFinales(d, {c.retIB, c.retIVA, c.iva});
        // A fatal check, since the lines below read the first article.
        ASSERT_EQ(g.articulos.size(), 1);
        EXPECT_EQ(g.articulos[0].precioUnitario.texto(), QLatin1String(c.guardado));
        EXPECT_EQ(g.articulos[0].total.texto(), QLatin1String(c.total));
        EXPECT_EQ(g.articulos[0].stock.precioUnitario.importe().texto(), QLatin1String(c.guardado))
            << "what stock reads";
        EXPECT_EQ(d.articulos[0].precioUnitario.texto(), Moneda::desdeTexto(QLatin1String(c.precio)).texto())
            << "the document given stays as typed";
    }
}

TEST_F(IntentosTest, PreciosFinalesSeGrabanConvertidosEnCadaIntento)
{
    struct Caso {
        bool finales;
        const char *tipo, *alGrabar;
    };
    for (const Caso c :
         {Caso{true, "NP", "100/200"}, Caso{true, "FC", "97,5806/195,1612"}, Caso{false, "FC", "121/242"}}) {
        SCOPED_TRACE(std::string(c.tipo) + c.alGrabar);
        tipo("Factura", c.tipo);
        numero("0001", "00000012", "A");
        // Every round starts again from number 12, so the keys the previous round left as taken
        // are removed first.
        ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE"));
        // A new engine for each round, because the percentages of the perceptions are kept in it.
        totales = std::make_shared<clsTotales>();
        totales->mPorcentajeRetIB = Moneda(3);
        totales->mPorcentajeRetIVA = Moneda(5); // the IIBB one wins
        e.mPreciosFinales = c.finales;
        const bool pedido = std::string(c.tipo) == "NP";
        // With rate 10 the order note goes from 110 to 100. The invoice uses 21 plus the
        // perception of 3, so 121 becomes 97,5806 and its total for two units, 195,1612, is taken
        // from the rounded price.
        e.mAlicuotaIVA = pedido ? 10 : 21;
        articulos = {lineaPrecio(pedido ? "110" : "121", "2")};
        preciosAlGrabar.clear();
        pedidosDocumento.clear();
        // A first attempt whose number was taken and the one that stores: both convert the
        // document the operator handed down, never what an earlier attempt converted.
        respuestas = {QStringLiteral("tomado")};
        DialogosDePrueba d;
        d->responder(vbOK);
        grabar();
        // Both attempts must carry the same figures. If the second converted the result of the
        // first, the invoice would go from 97,5806 to about 78,694.
        EXPECT_EQ(preciosAlGrabar, (QStringList{QLatin1String(c.alGrabar), QLatin1String(c.alGrabar)}));
        EXPECT_EQ(pedidosDocumento, (QStringList{QStringLiteral("grabar"), QStringLiteral("renumerado")}));
    }
}

// ---- Companion document -------------------------------------------------------------------------

TEST_F(IntentosTest, RemitoDeLaFacturaConSiYConNo)
{
    // A combined type: one command saves the invoice and then offers its delivery note.
    f.CmbTC = {ItemTC(QStringLiteral("Factura y Remito"), QStringLiteral("FC-R"))};
    f.SeleccionaTC(0);
    {
        DialogosDePrueba d;
        d->responder(vbNo);
        grabar();
        EXPECT_EQ(d->ultimo().texto,
                  QStringLiteral("Se genera el Remito de la Factura 000100000012A\r\n-Confirma..."));
        // Answering no skips the companion but keeps the first document, which was saved before
        // the question was asked.
        EXPECT_EQ(guardados.size(), 1);
    }
    // The lists are cleared for the second half. The header still shows the same invoice, since
    // inicializa is only noted in this fixture and clears nothing, so grabar() can be run again on
    // it.
    guardados.clear();
    llamadas.clear();
    pedidosDocumento.clear();
    DialogosDePrueba d;
    d->responder(vbYes);
    imprimir = 1;
    // Also notes each value written, because the final value alone would not show that the command
    // set the button itself.
    s.fijaImprimir = [this](int v) {
        imprimir = v;
        llamadas << QStringLiteral("imprimir %1").arg(v);
    };
    grabar();
    // Both documents carry number 12, as changing the type in this fixture does not renumber the
    // header. The type after the slash tells them apart: the combined code for the first, the
    // plain RM for the companion.
    EXPECT_EQ(guardados,
              (QStringList{QStringLiteral("000100000012A/FC-R"), QStringLiteral("000100000012A/RM")}));
    EXPECT_EQ(pedidosDocumento, (QStringList{QStringLiteral("grabar"), QStringLiteral("acompanante")}));
    ASSERT_EQ(companeros.size(), 1u);
    EXPECT_EQ(companeros[0].encabezado.tipoBase, QStringLiteral("RM"));
    EXPECT_EQ(campo("AP_SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(campo("AP_NUMERO"), QStringLiteral("00000012"));
    EXPECT_EQ(campo("AP_LETRA"), QStringLiteral("A"));
    EXPECT_EQ(campo("CONCEPTO"), QStringLiteral("Fac.000100000012A"));
    EXPECT_EQ(f.lblTC, QStringLiteral("FC"));
    // The companion's customer goes through the field validation like a typed one; a refusal there
    // stops the companion.
    EXPECT_TRUE(llamadas.contains(QStringLiteral("valida CUENTA")));
    EXPECT_TRUE(llamadas.contains(QStringLiteral("imprimir 1")));
    // The flag that marks a companion being made must be down again at the end, or the next
    // document would be treated as one.
    EXPECT_FALSE(generando);
}

TEST_F(IntentosTest, FacturaDelRemitoEnMadereraConElTransporteComoLugar)
{
    ModGlobal::gMaderera = true;
    f.CmbTC = {ItemTC(QStringLiteral("Remito y Factura"), QStringLiteral("RM-F"))};
    f.SeleccionaTC(0);
    // The transaction of the fixture stores no row, so the saved delivery note is inserted by
    // hand. The transport's name and address are read from it by type and number.
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TRANSPORTE_NOMBRE, "
                            "TRANSPORTE_DOMICILIO) VALUES ('RM', '000100000012A', 0, 'Fletes O''Hara', "
                            "'Ruta 5 km 3')"));
    totales->mTotalCobrado = Moneda(50);
    totales->mTienePagos = true;
    DialogosDePrueba d;
    d->responder(vbYes);
    grabar();
    EXPECT_EQ(d->vistos()[0].texto,
              QStringLiteral("Se genera la Factura del Remito 000100000012A\r\n-Confirma..."));
    ASSERT_EQ(companeros.size(), 1u);
    EXPECT_EQ(companeros[0].encabezado.tipoAplicado, QStringLiteral("RM"));
    EXPECT_EQ(companeros[0].aplicado.clave(), QStringLiteral("000100000012A"));
    // Name and address are joined with nothing between them. The apostrophe is doubled in the
    // insert only and comes back single.
    EXPECT_EQ(lugares, QStringList{QStringLiteral("Fletes O'HaraRuta 5 km 3")});
    EXPECT_EQ(guardados.size(), 2);
    EXPECT_EQ(guardados[1], QStringLiteral("000100000012A/FC"));
    EXPECT_EQ(f.lblTC, QStringLiteral("RM"));
}

// A refusal on the companion stops it and the first document stays saved; the customer's refusal
// is the outcome the form's validation leaves, a line's is not.
TEST_F(IntentosTest, RechazoDelAsociadoParaYAvisa)
{
    ModGlobal::gMaderera = true;
    struct Caso {
        bool cliente; // the customer is refused; otherwise a line
        bool hayError;
    };
    for (const Caso c : {Caso{false, false}, Caso{true, true}}) {
        SCOPED_TRACE(c.cliente ? "cliente" : "linea");
        f.CmbTC = {ItemTC(QStringLiteral("Remito y Factura"), QStringLiteral("RM-F"))};
        f.SeleccionaTC(0);
        guardados.clear();
        llamadas.clear();
        // Each round has exactly one refusal: with the customer refused the lines are accepted,
        // and the other way round. That way each outcome belongs to one cause.
        rechazos = c.cliente ? QStringList{QStringLiteral("CUENTA")} : QStringList{};
        tomaCompanero = c.cliente;
        prueba::OperadorDePrueba operador;
        // A new operator for each round, so the count of notices below starts from zero.
        fo.operador = &operador;
        DialogosDePrueba d;
        d->responder(vbYes);
        d->responder(vbOK);
        grabar();
        EXPECT_EQ(guardados.size(), 1) << "the delivery note stays saved, no invoice";
        // The operator is told that the first document is stored, so as not to enter it again. The
        // form is then cleared, as after a complete save.
        EXPECT_TRUE(d->ultimo().texto.contains(QStringLiteral("000100000012A quedó grabado")));
        EXPECT_TRUE(llamadas.contains(QStringLiteral("inicializa")));
        EXPECT_EQ(f.mHayError, c.hayError);
        // One notice for the refused line, where the command ends without error, and none for the
        // refused customer, where the error is left standing.
        EXPECT_EQ(operador.avisos.size(), c.hayError ? 0 : 1);
    }
}

// The companion of each combined type, as a function of the saved document.
TEST(DocumentoCompanero, DelDocumentoGuardado)
{
    DocumentoVenta d;
    // The letter comes with a blank in front, and the expected applied key 000100000012A shows
    // that it is trimmed when the key is made.
    d.numero = {QStringLiteral("0001"), QStringLiteral("00000012"), QStringLiteral(" A")};
    d.cliente.cuenta = QStringLiteral("C15");
    // One payment on the saved document, so that the empty list further down proves it is not
    // carried over to the companion.
    d.pagos.append(PagoVenta{});
    struct Caso {
        const char *caption, *codigo;
        bool maderera;
        const char *tipo, *aplicado; // nullptr: no companion
    };
    // The maderera flag alone gives the direction: with it on, the companion is an invoice applied
    // to a delivery note, and with it off the reverse, for both FC-R and RM-F. A plain invoice has
    // no companion, and the empty result says so.
    for (const Caso c : {Caso{"Factura y Remito", "FC-R", false, "RM", "FC"},
                         Caso{"Remito y Factura", "RM-F", true, "FC", "RM"},
                         Caso{"Factura y Remito", "FC-R", true, "FC", "RM"},
                         Caso{"Remito y Factura", "RM-F", false, "RM", "FC"},
                         Caso{"Factura", "FC", false, nullptr, nullptr}}) {
        SCOPED_TRACE(std::string(c.codigo) + (c.maderera ? " maderera" : ""));
        d.encabezado.textoTipo = ItemTC(QString::fromUtf8(c.caption), QLatin1String(c.codigo));
        // The base type is the first two letters of the combined code: FC for FC-R, RM for RM-F.
        d.encabezado.tipoBase = QLatin1String(c.codigo).left(2);
        const std::optional<DocumentoVenta> r = DocumentoCompanero(d, c.maderera);
        ASSERT_EQ(r.has_value(), c.tipo != nullptr);
        if (!r)
            continue;
        EXPECT_EQ(r->encabezado.tipoBase, QLatin1String(c.tipo));
        EXPECT_EQ(CodigoDeItem(r->encabezado.textoTipo).trimmed(), QLatin1String(c.tipo));
        EXPECT_EQ(r->encabezado.tipoAplicado, QLatin1String(c.aplicado));
        EXPECT_EQ(r->aplicado.clave(), QStringLiteral("000100000012A"));
        // The text starts with "Fac." in every case, even when the companion is the invoice
        // itself.
        EXPECT_EQ(r->encabezado.observaciones, QStringLiteral("Fac.000100000012A"));
        EXPECT_TRUE(r->pagos.isEmpty());
        EXPECT_EQ(r->cliente.cuenta, QStringLiteral("C15"));
        EXPECT_EQ(r->numero.numero, QStringLiteral("00000012")) << "numbered by the form under its type";
    }
}

// ---- Follow-up -----------------------------------------------------------------------------------

TEST_F(IntentosTest, SolicitudDeCreditoRegistraLlenaEImprimeEnPantalla)
{
    const bool solicitud = true;
    const int cuotas = 6;
    // The state keeps pointers, so both values must live until grabar() returns. The figure is
    // read through the pointer, and 6 reaches the call.
    e.mEsSolicitudCredito = &solicitud;
    e.mCuotasSolicitudCredito = &cuotas;
    QStringList hechos;
    s.generaSolicitudCredito = [&](int c, const QString &id, const QString &tc) {
        hechos << QStringLiteral("solicitud %1 %2 %3").arg(c).arg(id, tc);
    };
    s.generaAuxiliarComprobante = [&](const QString &tc, const QString &suc, const QString &nro,
                                      const QString &le, int lineas) {
        hechos << QStringLiteral("aux %1 %2 %3 %4 %5").arg(tc, suc, nro, le).arg(lineas);
    };
    s.imprimeInforme = [&](const InformeSolicitudCredito &i) {
        hechos << QStringLiteral("informe %1 %2 %3 %4").arg(i.Informe, i.Destino, i.TC, i.IdComprobante);
    };
    grabar();
    // The order counts: the application is registered first, then the auxiliary tables are filled,
    // and the report that needs them comes last.
    EXPECT_EQ(hechos, (QStringList{QStringLiteral("solicitud 6 000100000012A FC"),
                                   QStringLiteral("aux FC 0001 00000012 A 1"),
                                   QStringLiteral("informe Solicitud_credito Pantalla FC 000100000012A")}));
}

TEST_F(IntentosTest, ImpresionDeElectronicosYLineasDeSeparacion)
{
    struct Caso {
        bool electronico;
        int boton;
        const char *lineas;
        int impresiones, separacion;
    };
    // The number of separation lines is rounded, not cut: 2.7 gives 3, and 2.5 gives 2, as
    // rounding a half to the even number does. Blank and 0 both fall back to 3. With the button
    // off or a type that is not electronic, neither the filling nor the print happens, so both
    // counts stay at 0.
    for (const Caso c : {Caso{true, 1, " ", 1, 3}, Caso{true, 1, "2.7", 1, 3}, Caso{true, 1, "2.5", 1, 2},
                         Caso{true, 1, "0", 1, 3}, Caso{true, 0, " ", 0, 0}, Caso{false, 1, " ", 0, 0}}) {
        SCOPED_TRACE(std::string(c.lineas) + (c.electronico ? " e" : " p"));
        if (c.electronico)
            tipo("Factura Electronica", "EFC");
        else
            tipo("Factura", "FC");
        imprimir = c.boton;
        ajustes[QStringLiteral("LINEASSEPARACIONCAPITULOS")] = QLatin1String(c.lineas);
        int impresiones = 0, separacion = 0;
        ImpresionElectronica vista;
        // Starts from 0 in each round, so a 0 afterwards means that the tables were not filled at
        // all.
        s.generaAuxiliarComprobante = [&](const QString &, const QString &, const QString &, const QString &,
                                          int l) { separacion = l; };
        s.imprimirComprobante = [&](const ImpresionElectronica &i) {
            ++impresiones;
            vista = i;
        };
        llamadas.clear();
        totales = std::make_shared<clsTotales>();
        grabar();
        EXPECT_EQ(impresiones, c.impresiones);
        EXPECT_EQ(separacion, c.separacion);
        // The mail check runs once in every round, whether or not anything was printed.
        EXPECT_EQ(llamadas.count(QStringLiteral("mail")), 1);
        if (impresiones) {
            EXPECT_EQ(vista.SucNroLetra, QStringLiteral("000100000012A"));
            EXPECT_EQ(vista.Destino, -1);
            EXPECT_EQ(vista.Formulas, QStringList{QString()});
        }
    }
}

TEST_F(IntentosTest, NotaDePedidoGuardadaMiraSuBloqueo)
{
    tipo("Nota de Pedido", "NP");
    grabar();
    // The block check belongs to the follow-up of an order note and runs once for the save.
    EXPECT_EQ(llamadas.count(QStringLiteral("bloqueo")), 1);
}

TEST_F(IntentosTest, ModoAutomaticoCierraTrasElMailYUnaFallaNoEsAceptar)
{
    e.gModoAutomatico = true;
    // Deja tells that the automatic mode has closed the form itself. The common tail does not run,
    // so no "descargaTotales" follows in the list.
    EXPECT_EQ(grabar(), SalidaPaso::Deja);
    // The two entries before the mail are left out of the comparison. The mail has to come before
    // the form is cleared and unloaded, because it works on the document just saved.
    EXPECT_EQ(llamadas.mid(2),
              (QStringList{QStringLiteral("mail"), QStringLiteral("inicializa"), QStringLiteral("unload")}));
    EXPECT_TRUE(intentos.mDespues.ocultar) << "the form hides once the command returns";
    EXPECT_TRUE(intentos.mDespues.habilitaBarra);
    EXPECT_FALSE(procesando);
    EXPECT_EQ(g.mDocumentosGrabados, 0) << "automatic documents do not count";

    llamadas.clear();
    procesando = true;
    // Set to true beforehand, so that the check below shows the failure lowering it and not merely
    // leaving it alone.
    pAceptar = true;
    respuestas = {QStringLiteral("falla")};
    // What to do after the command and the attempt counter belong to one run, so the second run
    // gets its own object and both functions are pointed at it.
    IntentosGrabar otro(e, s);
    sc.intentos = [&](ComandoGrabar &cmd) { return otro.Intentos(cmd); };
    sc.colaComun = [&](ComandoGrabar &cmd) { otro.ColaComun(cmd); };
    grabar();
    EXPECT_FALSE(pAceptar);
    // A failed save is neither accepted nor cancelled: both flags are down, yet the form still
    // closes.
    EXPECT_FALSE(pCancelar);
    EXPECT_TRUE(llamadas.contains(QStringLiteral("unload")));
    EXPECT_TRUE(otro.mDespues.ocultar);
    EXPECT_FALSE(procesando);
}

TEST_F(IntentosTest, ReinicioAlLimiteDeDocumentosSinClave)
{
    e.gLineaDeComando = QStringLiteral("@Server=S;@DbName=B;@Password=secreta;@Caja=1;");
    // Each run of the command has its attempts; the restart is what the last one leaves.
    QList<TrasComando> despues;
    // One complete command with its own attempts. What it leaves is copied out, since the object
    // ends with the call; the count of saved documents lives outside it and goes on from run to
    // run.
    auto corrida = [&] {
        IntentosGrabar una(e, s);
        sc.intentos = [&](ComandoGrabar &cmd) { return una.Intentos(cmd); };
        sc.colaComun = [&](ComandoGrabar &cmd) { una.ColaComun(cmd); };
        grabar();
        despues << una.mDespues;
    };
    e.LimiteMemFac = 3;
    for (int i = 0; i < 3; ++i)
        corrida();
    ASSERT_EQ(despues.size(), 3);
    // With a limit of 3 the first two saves leave no program to start. The third does, and the
    // form is unloaded just that once.
    EXPECT_TRUE(despues[0].programa.isEmpty());
    EXPECT_TRUE(despues[1].programa.isEmpty());
    ASSERT_FALSE(despues[2].programa.isEmpty());
    EXPECT_EQ(despues[2].argumentos, QStringList{QStringLiteral("@Server=S;@DbName=B;@Caja=1;")});
    EXPECT_EQ(llamadas.count(QStringLiteral("unload")), 1);

    // A limit of 0 turns the restart off: three more saves follow and the last one leaves no
    // program.
    e.LimiteMemFac = 0;
    for (int i = 0; i < 3; ++i)
        corrida();
    for (const TrasComando &t : despues)
        EXPECT_FALSE(t.ocultar);
    EXPECT_TRUE(despues.back().programa.isEmpty());
}

// The point-of-sale follow-up runs on the blank document, and its customer's validation is the
// outcome from then on.
TEST_F(IntentosTest, PuntoDeVentaConClientePorDefecto)
{
    for (const std::optional<bool> valido :
         {std::optional<bool>(), std::optional<bool>(true), std::optional<bool>(false)}) {
        // The three answers are: no customer to validate, a valid one and a refused one. The call
        // is noted so that its place among the others can be checked.
        s.puntoDeVenta = [&] {
            llamadas << QStringLiteral("puntoDeVenta");
            return valido;
        };
        llamadas.clear();
        grabar();
        const qsizetype i = llamadas.indexOf(QStringLiteral("inicializa"));
        // A search that finds nothing gives -1, and the comparison below would then read from the
        // start of the list; the fatal check prevents that.
        ASSERT_GE(i, 0);
        EXPECT_EQ(llamadas.mid(i + 1, 2),
                  (QStringList{QStringLiteral("puntoDeVenta"), QStringLiteral("descargaTotales")}));
        // An empty optional compared with false gives false, so an error is expected for the
        // refused customer alone and not when there was none to validate.
        EXPECT_EQ(f.mHayError, valido == false);
    }
}

TEST_F(IntentosTest, FacturaDeUnaNotaDePedidoLargaVuelveALaRecogida)
{
    f.lblTC = QStringLiteral("NP");
    e.NPP_Cliente = QStringLiteral("C77");
    e.NPP_IDCpte = QStringLiteral("000100000050X");
    ComandoGrabar cmd(fo, sc, 30);
    // grabar() is not used here, so the applied type it would have noted is set by hand before the
    // tail runs.
    intentos.lblTCInicial = QStringLiteral("NP");
    cmd.ColaComun();
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("C77"));
    // After the tail's first call the customer is put back and validated, and then button 4 is
    // pressed. The order matters, since the button works with the customer already in the box.
    EXPECT_EQ(llamadas.mid(1, 2), (QStringList{QStringLiteral("valida CUENTA"), QStringLiteral("boton 4")}));

    llamadas.clear();
    // The same command with a delivery note as the current type does not press the button, so the
    // return to the picking depends on the type saved.
    tipo("Remito", "RM");
    cmd.ColaComun();
    EXPECT_FALSE(llamadas.contains(QStringLiteral("boton 4")));
}

// The received vouchers' desk asks for dates again after a save, not after a failed one.
TEST_F(IntentosTest, ElEscritorioDeBonosVuelveSoloTrasGrabar)
{
    e.mNCBonos = true;
    int escritorio = 0;
    s.cargarBonosNC = [&escritorio] { ++escritorio; };
    ComandoGrabar cmd(fo, sc, 30);
    f.mHayError = false;
    cmd.ColaComun();
    EXPECT_EQ(escritorio, 1);
    f.mHayError = true;
    // The count stays at 1: the same tail after a failed save does not open the desk, which leaves
    // the document in front of the operator.
    cmd.ColaComun();
    EXPECT_EQ(escritorio, 1);
}

TEST_F(IntentosTest, LanzadoConUnDocumentoAceptaYCierra)
{
    e.mLanzadoConCpte = true;
    grabar();
    // The caller waits for this flag, so a successful save has to raise it before the form is
    // unloaded, once.
    EXPECT_TRUE(pAceptar);
    EXPECT_EQ(llamadas.count(QStringLiteral("unload")), 1);
}

// ---- Order note closing --------------------------------------------------------------------------

TEST_F(IntentosTest, CierreDeLaNotaDePedidoAplicada)
{
    // Three notes that differ in CERRADA: 50 holds NULL, 51 holds 1 and 52 holds 0. NULL and 0
    // both count as open.
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CERRADA) VALUES ('NP', "
                            "'000100000050X', 0, NULL)"));
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CERRADA) VALUES ('NP', "
                            "'000100000051X', 0, 1)"));
    ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CERRADA) VALUES ('NP', "
                            "'000100000052X', 0, 0)"));
    EntradaFinalizaNP en;
    // The trailing blank is accepted: the applied type is compared without it.
    en.lblTC = QStringLiteral("NP ");
    // The same input is carried through the whole test and its flags add up, so each step shows
    // which condition wins over those already set.
    en.mNPConPendientes = true;
    en.cfg = sc.cfg;
    en.claveAplicado = QStringLiteral("000100000050X");
    {
        DialogosDePrueba d;
        d->responder(vbYes);
        EXPECT_EQ(DecideFinalizaNP(en), std::optional<bool>(true));
        EXPECT_EQ(d->ultimo().texto, QStringLiteral("La nota de pedido 000100000050X quedará con artículos "
                                                    "pendientes.\r\n¿Desea Finalizar la Nota de Pedido?"));
        EXPECT_EQ(d->ultimo().titulo, QStringLiteral("ATENCIÓN"));
        d->responder(vbNo);
        en.claveAplicado = QStringLiteral("000100000052X");
        EXPECT_EQ(DecideFinalizaNP(en), std::optional<bool>(false));
    }
    en.mDivisionPorPresentacion = true;
    // No answer is queued from here on. The split by presentation decides false for note 52, which
    // was asked about a moment ago.
    EXPECT_EQ(DecideFinalizaNP(en), std::optional<bool>(false)); // no question
    en.mDivisionPorPresentacion = false;
    en.claveAplicado = QStringLiteral("000100000051X");
    // Note 51 is closed already and stays closed without asking, even though items are pending.
    EXPECT_EQ(DecideFinalizaNP(en), std::optional<bool>(true));
    en.mFacturaNPPreparadas = true;
    // Invoicing prepared orders gives false even for the note that is already closed.
    EXPECT_EQ(DecideFinalizaNP(en), std::optional<bool>(false));
    // The setting beats the prepared-orders flag, which is still on, and its value is accepted in
    // small letters.
    ajustes[QStringLiteral("FINALIZARSIEMPREPEDIDOS")] = QStringLiteral("si");
    en.claveAplicado = QStringLiteral("000100000050X");
    EXPECT_EQ(DecideFinalizaNP(en), std::optional<bool>(true)); // no question
    en.mModificacionPedidos = true;
    // No value means there is nothing to decide, which is different from false. Changing an order
    // gives that result in spite of the setting, and so does an applied document that is not an
    // order note.
    EXPECT_EQ(DecideFinalizaNP(en), std::nullopt);
    en.mModificacionPedidos = false;
    en.lblTC = QStringLiteral("RM");
    EXPECT_EQ(DecideFinalizaNP(en), std::nullopt);
}

// ---- Pending supplier-return note ----------------------------------------------------------------

class DevolucionTest : public IntentosTest {
protected:
    void SetUp() override
    {
        IntentosTest::SetUp();
        // The default VAT rate, used when the first article row has none. Row 1 exists but is
        // blank, so the dialog starts with 21 unless a test fills that cell.
        ajustes[QStringLiteral("PIVA")] = QStringLiteral("21");
        tipo("Remito Devolucion", "RM");
        campo("Nombre") = QStringLiteral("Ferretería O'Brien");
        campo("fecha") = QStringLiteral("17/12/2026");
        g2.setRows(2);
        // Three different amounts, 100 + 20 + 3, so that 123 in the dialog proves each of them is
        // added once.
        totales->mRepuestosSinIVA = Moneda(100);
        totales->mServiciosSinIVA = Moneda(20);
        totales->mOtrosSinIVA = Moneda(3);
    }
    EntradaDevolucion entrada()
    {
        // Row 0 is the heading, so the rate is read from row 1, and only if the grid has one.
        const QString tasa = g2.Rows() > 1 ? g2.TextMatrix(1, ColArticulo::TasaIVA) : QString();
        const CabeceraDevolucion cabecera{campo("Cuenta"), campo("Nombre"), campo("fecha"), campo("SUCURSAL"),
                                          campo("NUMERO"), campo("LETRA"),  f.TextoTC()};
        // The engine's totals as the form hands them down.
        TotalesVenta sumas;
        armaTotales(*totales, Moneda(), sumas);
        EntradaDevolucion d{cabecera, tasa, sumas, sc.cfg, QStringLiteral("   1"), nullptr, nullptr};
        d.Mostrar = [this](FrmAsientoNDPRoNCPE &dlg) {
            // The copy is taken before the answers are filled in, so vistos holds the dialog
            // exactly as it was opened.
            vistos << dlg;
            // The n-th entry of confirma answers the n-th showing. A showing beyond the list
            // counts as left, which means that the dialog is closed with nothing filled in.
            if (confirma.value(vistos.size() - 1, false)) {
                dlg.SqlTemp = {{QStringLiteral("INSERT ... ? ?"), {Valor("@NNNNNN@"), Valor("@AAAAAA@")}}};
                dlg.Suc = QStringLiteral("0001");
                dlg.Nro = QStringLiteral("00000007");
                dlg.Letra = QStringLiteral("X");
                dlg.Asiento = QStringLiteral("'@AAAAAA@'");
            }
        };
        return d;
    }
    QList<FrmAsientoNDPRoNCPE> vistos;
    QList<bool> confirma;
    NotaDevolucion nota;
};

TEST_F(DevolucionTest, DialogoPreLlenadoYNotaGuardada)
{
    confirma = {true};
    DialogosDePrueba d;
    d->responder(vbOK);
    EntradaDevolucion en = entrada();
    DatosDevolucionProveedores(en, nota);
    ASSERT_EQ(vistos.size(), 1);
    const FrmAsientoNDPRoNCPE &v = vistos[0];
    EXPECT_EQ(v.TasaIVA, QStringLiteral("21"));
    EXPECT_EQ(v.FechaFac, QStringLiteral("17/12/2026"));
    // The business unit is passed on with its leading blanks, as the key is padded.
    EXPECT_EQ(v.UnegFac, Valor("   1"));
    EXPECT_FALSE(v.NDPR);
    EXPECT_EQ(v.ImporteFCC, Moneda(123));
    EXPECT_EQ(v.ImporteOC, Moneda());
    EXPECT_EQ(v.Proveedor, QStringLiteral("C15"));
    EXPECT_EQ(v.concepto, QStringLiteral("Por Devolucion Remito: 0001 00000012A Ferretería O'Brien"));
    EXPECT_EQ(v.Tc_O, QStringLiteral("RM"));
    EXPECT_EQ(v.Cpte_O, QStringLiteral("000100000012A"));
    // The number typed in the dialog is kept in the note, ready for the save that will store it.
    EXPECT_EQ(nota.mNroNCPE, QStringLiteral("00000007"));
    EXPECT_EQ(d->vistos()[0].titulo, QStringLiteral("ATENCIÓN"));
}

TEST_F(DevolucionTest, DialogoDejadoPreguntaYSinImporteNo)
{
    // A rate on the first article row wins over the 21 of the settings.
    g2.setTextMatrix(1, ColArticulo::TasaIVA, QStringLiteral("10,5"));
    confirma = {false, true};
    {
        DialogosDePrueba d;
        d->responder(vbOK);
        // The question is whether to cancel the pending note, so no opens the dialog again. The
        // second showing is confirmed, which makes two in all.
        d->responder(vbNo); // start again
        d->responder(vbOK);
        EntradaDevolucion en = entrada();
        en.gUnidadNegocio = QStringLiteral("null");
        DatosDevolucionProveedores(en, nota);
        EXPECT_EQ(vistos.size(), 2);
        EXPECT_EQ(vistos[0].TasaIVA, QStringLiteral("10,5"));
        // The text "null" as business unit becomes a real null value and not a four-letter text.
        EXPECT_TRUE(vistos[0].UnegFac.esNull());
        EXPECT_FALSE(nota.mScriptNCPE.isEmpty());
    }
    vistos.clear();
    confirma = {false};
    {
        DialogosDePrueba d;
        d->responder(vbOK);
        d->responder(vbYes);
        EntradaDevolucion en = entrada();
        DatosDevolucionProveedores(en, nota);
        EXPECT_EQ(vistos.size(), 1);
        // The note still held the script of the confirmed dialog above, so an empty one here shows
        // that cancelling clears it.
        EXPECT_TRUE(nota.mScriptNCPE.isEmpty());
        EXPECT_EQ(d->ultimo().texto,
                  QStringLiteral("Desea cancelar la emision de Nota de Credito pendiente? "));
    }
    vistos.clear();
    totales->mRepuestosSinIVA = totales->mServiciosSinIVA = totales->mOtrosSinIVA = Moneda();
    DialogosDePrueba d;
    d->responder(vbOK);
    EntradaDevolucion en = entrada();
    DatosDevolucionProveedores(en, nota);
    // With a total of zero the dialog is still shown once, but leaving it ends the matter: the
    // single message is the one given before it.
    EXPECT_EQ(vistos.size(), 1);
    EXPECT_EQ(d->vistos().size(), 1) << "zero amounts ask nothing";
}

} // namespace
