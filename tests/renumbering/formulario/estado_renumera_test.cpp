// The renumbering form without its window: the field events, the electronic-invoice option, the run
// over one document or a range (the move faked), the destination proposal and the list test.
#include "renumbering/renumera_prueba.h"

#include "platform/ui/botones_vb.h"
#include "startup/arranque.h"
#include "support/cuentas_prueba.h"

namespace {

using namespace prueba;
using Renumeracion::EstadoRenumera;
using Renumeracion::ResultadoMovimiento;
using E = ResultadoMovimiento::Estado;

class RenumeraCampos : public ConRenumera {};

TEST_F(RenumeraCampos, DejarUnCampoLoFormatea)
{
    const struct {
        int campo;
        const char *escrito;
        const char *queda;
    } casos[] = {
        {Renumeracion::CampoSuc, "7", "0007"},       {Renumeracion::CampoSucD, "", "0000"},
        {Renumeracion::CampoNro, "12", "00000012"},  {Renumeracion::CampoNroD, "", "00000000"},
        {Renumeracion::CampoNro, "abc", "00000000"}, {Renumeracion::CampoNro, "45x", "00000045"},
        {Renumeracion::CampoLetra, "a", "a"},        {Renumeracion::CampoTC, " fc", " fc"},
        {Renumeracion::CampoNroHasta, "5", "5"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.escrito);
        f->txtfields[c.campo].Text = QString::fromLatin1(c.escrito);
        f->txtfields_LostFocus(c.campo);
        EXPECT_EQ(f->txtfields[c.campo].Text, QString::fromLatin1(c.queda));
    }
}

TEST_F(RenumeraCampos, ColoresDelFocoYTipoDestino)
{
    ModGlobal::gColorFondoFoco = ColorRGB(255, 255, 0);
    ModGlobal::gColorLetraFoco = ColorRGB(0, 0, 255);
    texto("TC") = QStringLiteral("NC");
    texto("TC_D") = QStringLiteral("FC");
    f->txtfields_GotFocus(Renumeracion::CampoTCD);
    const Renumeracion::CampoRenumera &c = f->txtfields[Renumeracion::CampoTCD];
    EXPECT_EQ(c.Text, u"NC");
    EXPECT_EQ(c.BackColor, ColorRGB(255, 255, 0));
    EXPECT_EQ(c.ForeColor, ColorRGB(0, 0, 255));
    f->txtfields_LostFocus(Renumeracion::CampoTCD);
    EXPECT_EQ(c.BackColor, ColorRGB(255, 255, 255));
    EXPECT_EQ(c.ForeColor, ColorRGB(0, 0, 0));
    // Another field keeps its text when it takes the focus.
    texto("SUC") = QStringLiteral("3");
    f->txtfields_GotFocus(Renumeracion::CampoSuc);
    EXPECT_EQ(texto("SUC"), u"3");
}

TEST_F(RenumeraCampos, FacturaElectronicaDeUnaProforma)
{
    texto("TC") = QStringLiteral("fp");
    f->txtfields_LostFocus(Renumeracion::CampoLetra);
    EXPECT_TRUE(f->ChkElectronica.Enabled);
    EXPECT_FALSE(f->ChkElectronica.Visible);
    texto("TC") = QStringLiteral("FC");
    f->txtfields_LostFocus(Renumeracion::CampoLetra);
    EXPECT_FALSE(f->ChkElectronica.Enabled);
    EXPECT_FALSE(f->ChkElectronica.Visible);

    texto("TC_D") = QStringLiteral("NP");
    texto("SUC_D") = QStringLiteral("0002");
    texto("NRO_D") = QStringLiteral("00000009");
    texto("LETRA_D") = QStringLiteral("X");
    // No: nothing changes, the box ends clear.
    dialogos->responder(vbNo);
    f->ChkElectronica.Value = true;
    f->ChkElectronica_Click();
    EXPECT_FALSE(f->ChkElectronica.Value);
    EXPECT_EQ(texto("TC_D"), u"NP");
    EXPECT_EQ(texto("NRO_D"), u"00000009");
    // Yes: an invoice with the destination key left to fill.
    dialogos->responder(vbYes);
    f->ChkElectronica.Value = true;
    f->ChkElectronica_Click();
    EXPECT_FALSE(f->ChkElectronica.Value);
    EXPECT_EQ(texto("TC_D"), u"FC");
    EXPECT_TRUE(texto("SUC_D").isEmpty());
    EXPECT_TRUE(texto("NRO_D").isEmpty());
    EXPECT_TRUE(texto("LETRA_D").isEmpty());
    ASSERT_EQ(dialogos->vistos().size(), 2);
    for (const DialogoVisto &v : dialogos->vistos()) {
        EXPECT_EQ(v.texto, u"DESEA GENERAR UNA FACTURA ELECTRONICA DEL COMPROBANTE?");
        EXPECT_EQ(v.titulo, u"ATENCION");
        EXPECT_EQ(v.botones, vbYesNo);
    }
}

class RenumeraCorrida : public ConRenumera {
protected:
    void origen(const char *tc, const char *nro, const char *hasta, const char *nroDestino)
    {
        texto("TC") = QString::fromLatin1(tc);
        texto("SUC") = QStringLiteral("1");
        texto("NRO") = QString::fromLatin1(nro);
        texto("LETRA") = QStringLiteral("A");
        texto("NROHASTA") = QString::fromLatin1(hasta);
        texto("SUC_D") = QStringLiteral("2");
        texto("NRO_D") = QString::fromLatin1(nroDestino);
        texto("LETRA_D") = QStringLiteral("B");
    }
    int finalizados()
    {
        int n = 0;
        for (const DialogoVisto &v : dialogos->vistos())
            n += v.texto == u"PROCESO FINALIZADO" ? 1 : 0;
        return n;
    }
};

TEST_F(RenumeraCorrida, UnSoloComprobanteConLosCamposFormateados)
{
    for (const char *hasta : {"", "0", "-3"}) {
        SCOPED_TRACE(hasta);
        for (const bool especial : {false, true}) {
            movimiento.pedidos.clear();
            origen(especial ? "OC" : "FC", "12", hasta, "34");
            f->ChkFinalizada.Value = especial;
            f->Command1_Click();
            ASSERT_EQ(movimiento.pedidos.size(), 1u);
            const Renumeracion::PedidoMovimiento &p = movimiento.pedidos[0];
            EXPECT_EQ(p.TC, especial ? u"OC" : u"FC");
            EXPECT_EQ(p.Suc, u"0001");
            EXPECT_EQ(p.Nro, u"00000012");
            EXPECT_EQ(p.Letra, u"A");
            EXPECT_EQ(p.Nvo_Suc, u"0002");
            EXPECT_EQ(p.Nvo_Nro, u"00000034");
            EXPECT_EQ(p.Nvo_Letra, u"B");
            EXPECT_FALSE(p.SoloDevolverSentencia);
            EXPECT_EQ(p.NROHASTA, QString::fromLatin1(hasta));
            EXPECT_EQ(f->LblMensaje, u"Se Ha generado el Comprobante Nro : 0002-00000034-B");
        }
    }
    // Each move yields once, for its progress line.
    EXPECT_EQ(ventana.cedidas, 6);
    // Outside the stand-alone renumbering program a single move ends without a word.
    EXPECT_EQ(finalizados(), 0);
}

TEST_F(RenumeraCorrida, ElMensajeFinalDeUnoSoloEnElProgramaDeRenumeracion)
{
    f->Programa = QStringLiteral("renumera");
    origen("FC", "12", "", "34");
    dialogos->responder(vbOK);
    f->Command1_Click();
    EXPECT_EQ(finalizados(), 1);
}

TEST_F(RenumeraCorrida, RangoNumeroPorNumero)
{
    origen("FC", "100", "103", "500");
    // While the range runs the commands and fields take no input.
    std::vector<bool> habilitados;
    ventana.alCeder = [&] { habilitados.push_back(f->ComandosHabilitados); };
    // The second number refused: the range goes on.
    ResultadoMovimiento rechazo;
    rechazo.estado = E::Rechazado;
    rechazo.mostrar = false;
    movimiento.respuestas = {ResultadoMovimiento{E::Movido, {}, {}, true, {}, 1}, rechazo};
    dialogos->responder(vbOK);
    f->Command1_Click();
    ASSERT_EQ(movimiento.pedidos.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(movimiento.pedidos[i].Nro, QStringLiteral("%1").arg(100 + i, 8, 10, QChar(u'0')));
        EXPECT_EQ(movimiento.pedidos[i].Nvo_Nro, QStringLiteral("%1").arg(500 + i, 8, 10, QChar(u'0')));
    }
    EXPECT_EQ(habilitados, std::vector<bool>(8, false));
    EXPECT_TRUE(f->ComandosHabilitados);
    EXPECT_EQ(texto("NRO"), u"103");
    EXPECT_EQ(texto("NRO_D"), u"503");
    EXPECT_EQ(finalizados(), 1);
    EXPECT_EQ(dialogos->vistos().size(), 1);
}

TEST_F(RenumeraCorrida, RangoVacioYOpcionEspecialDeOtroTipo)
{
    origen("FC", "10", "5", "500");
    dialogos->responder(vbOK);
    f->Command1_Click();
    EXPECT_TRUE(movimiento.pedidos.empty());
    EXPECT_EQ(finalizados(), 1);
    // The special option with a type other than "OC": the range moves as without it.
    origen("FC", "10", "11", "500");
    f->ChkFinalizada.Value = true;
    dialogos->responder(vbOK);
    f->Command1_Click();
    EXPECT_EQ(movimiento.pedidos.size(), 2u);
    EXPECT_EQ(finalizados(), 2);
}

TEST_F(RenumeraCorrida, RechazosYFallasDelMovimiento)
{
    origen("FC", "12", "", "34");
    movimiento.respuestas = {
        ResultadoMovimiento{E::Rechazado,
                            QStringLiteral("EL NUEVO COMPROBANTE YA EXISTE!!!"),
                            QStringLiteral("Aviso al operador!!!"),
                            true,
                            {},
                            0},
        ResultadoMovimiento{E::Fallido, QStringLiteral("violación de clave"), {}, true, {}, 0}};
    dialogos->responder(vbOK);
    dialogos->responder(vbOK);
    f->Command1_Click();
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].titulo, u"Aviso al operador!!!");
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    f->SinError = true;
    f->Command1_Click();
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[1].texto, u"violación de clave");
    EXPECT_FALSE(f->SinError);
}

TEST(RenumeraLista, Nin)
{
    EXPECT_TRUE(EstadoRenumera::nin(Valor(""), {Valor("A"), Valor(""), Valor("B")}));
    EXPECT_TRUE(EstadoRenumera::nin(Valor("x"), std::vector<Valor>{Valor("X"), Valor("Y")}));
    EXPECT_FALSE(EstadoRenumera::nin(Valor("x"), std::vector<Valor>{}));
    EXPECT_FALSE(EstadoRenumera::nin(Valor("Z"), {Valor("A"), Valor("B")}));
    EXPECT_TRUE(EstadoRenumera::nin(Valor(0), {Valor(5), Valor(0.0)}));
    EXPECT_FALSE(EstadoRenumera::nin(Valor(""), {Valor(" ")}));
}

class RenumeraDestino : public ConRenumera {
protected:
    void libroFC()
    {
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, A_SUC_DEFAULT, "
                           "A_ULTIMO_NRO, A_NRO_HASTA, C_SUC_DEFAULT, C_ULTIMO_NRO, C_NRO_HASTA) "
                           "VALUES ('FC', 1, 'A,B,C', 3, 45, 99999999, 4, 7, 99999999)"));
    }
};

TEST_F(RenumeraDestino, LetraPuntoDeVentaYNumero)
{
    libroFC();
    cliente(db->gCnn(), QStringLiteral("C1"), Valor("RAYO"), {{QStringLiteral("IVA"), Valor("1")}});
    const struct {
        const char *condicionEmpresa;
        const char *suc, *nro, *letra;
    } casos[] = {{"1", "0003", "00000045", "A"}, {"6", "0004", "00000007", "C"}};
    bool primero = true;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.condicionEmpresa);
        if (primero)
            ajuste(QStringLiteral("CONDIVAEMPRESA"), QString::fromLatin1(c.condicionEmpresa));
        else
            db->gCnn().Execute(
                QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ? WHERE CLAVE = 'CONDIVAEMPRESA'"),
                {Valor(QString::fromLatin1(c.condicionEmpresa))});
        primero = false;
        QString tc = QStringLiteral("FC"), suc, nro, letra, cuenta = QStringLiteral("C1");
        f->AsignarNumeroComprobante(tc, suc, nro, letra, cuenta);
        EXPECT_EQ(tc, u"FC");
        EXPECT_EQ(letra, QString::fromLatin1(c.letra));
        EXPECT_EQ(texto("SUC_D"), QString::fromLatin1(c.suc));
        EXPECT_EQ(texto("NRO_D"), QString::fromLatin1(c.nro));
        EXPECT_EQ(texto("LETRA_D"), QString::fromLatin1(c.letra));
    }
}

} // namespace
