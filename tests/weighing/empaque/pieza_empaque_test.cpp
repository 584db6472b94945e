// The packing station's field checks on both engines: a quartered piece and a half carcass identified
// on the piece labels (and refused, leaving nothing behind), the weight limits, the product of the box,
// Enter on the weighed kilos and "Cargar  >".
#include "weighing/empaque/pieza_empaque.h"

#include "platform/ui/botones_vb.h"
#include "weighing/empaque/empaque_prueba.h"

#include <gtest/gtest.h>

namespace {

QStringList lista(std::initializer_list<const char *> textos)
{
    QStringList l;
    for (const char *t : textos)
        l << QString::fromUtf8(t);
    return l;
}

using Empaque::Campo;
using Empaque::EstacionEmpaque;
using Empaque::PiezaEmpaque;

class PiezaEmpaque_ : public prueba::ConEmpaque {
protected:
    void SetUp() override
    {
        ConEmpaque::SetUp();
        articulo(QStringLiteral("CDEL"), QStringLiteral("CUARTO DELANTERO"), QStringLiteral("DES"),
                 QStringLiteral("V"));
        articulo(QStringLiteral("NO"), QStringLiteral("NOVILLO"), QStringLiteral("CAT"), QStringLiteral("B"));
        p.CmdAgregar_Click = [this] { ++confirmaciones; };
        e.CmdOtro_Click = [this] { ++agregadas; };
    }
    // A quartered piece of troop 812; its id.
    int cuarteo812(const QString &run = {})
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA_CUARTEODESP (IDTROPA, IDPLANILLA, SECUENCIA, IDARTICULO, KG, "
                "FECHAELABORACION, IDCOMPROBANTE, TC) VALUES (812, 33, 5, 'CDEL', 101, '2026-05-04', ?, ?)"),
            {run.isEmpty() ? Valor::Null() : Valor(run), run.isEmpty() ? Valor::Null() : Valor("EMP")});
        return cuenta(QStringLiteral("SELECT MAX(ID) FROM V_MV_TROPA_CUARTEODESP"));
    }
    // A head of troop 41, sheet 7, sequence 3 (right 110 kg, left 105,5 kg); its id.
    int cabeza()
    {
        sql("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, SECUENCIA, KGD, KGI, Categoria) "
            "VALUES (7, 41, 3, 110, 105.5, 'NO')");
        return cuenta(QStringLiteral("SELECT MAX(ID) FROM V_MV_TROPA_ROMANEO"));
    }
    // The head's half `lado` in stock, taken by `run` when given.
    void enStock(const char *lado, const QString &run = {}, const Valor &kgCuarteo = Valor::Null())
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_TROPA_STOCK (idPlanilla, idTropa, categoria, secuencia, kg, fecha, "
                "lado, NroRemito, KgCuarteoIngreso) VALUES (7, 41, 'NO', 3, 100, '2026-05-02', ?, ?, ?)"),
            {Valor(lado), run.isEmpty() ? Valor::Null() : Valor(run), kgCuarteo});
    }
    void cargar(const QString &codigo)
    {
        e.campo(Campo::Pieza).Text = codigo;
        p.CmdCargar_Click();
    }
    QString texto(Campo c) { return e.campo(c).Text; }
    // What the piece left on the labels.
    QStringList etiquetas()
    {
        const Empaque::VistaEmpaque &v = e.vista;
        return {v.lbltropa,          v.lblplanilla, v.lblLado,    v.lblSecuencia, v.lblKg,
                v.lblCategoriaTropa, v.LblEspecie,  v.lblDetalle, v.LblFhFaena,   texto(Campo::KilosAnimal),
                p.lblKGTot[0],       p.lblKGTot[1]};
    }

    EstacionEmpaque e;
    PiezaEmpaque p{e};
    int confirmaciones = 0, agregadas = 0;
};

TEST_F(PiezaEmpaque_, UnCuarteoLlenaLasEtiquetasYDejaLaPiezaVacia)
{
    const int id = cuarteo812();
    cargar(QStringLiteral("c%1").arg(id));
    EXPECT_FALSE(e.CampoInvalido);
    EXPECT_EQ(etiquetas(), (lista({"812", "33", "c", "5", "101", "CDEL", "V", "CUARTO DELANTERO",
                                   "04/05/2026", "101", "101", "0"})));
    EXPECT_EQ(e.vista.lblIdSTock, QString::number(id));
    EXPECT_EQ(texto(Campo::IdTropa), QStringLiteral("812"));
    EXPECT_EQ(agregadas, 1);
    EXPECT_TRUE(texto(Campo::Pieza).isEmpty());
    EXPECT_EQ(e.vista.foco.toUpper(), QStringLiteral("PIEZA"));
    EXPECT_TRUE(e.vista.FrmBalanzaEnabled);
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // A troop already in the field stays.
    e.campo(Campo::IdTropa).Text = QStringLiteral("900");
    cargar(QStringLiteral("C%1").arg(id));
    EXPECT_EQ(texto(Campo::IdTropa), QStringLiteral("900"));
    EXPECT_EQ(e.vista.lbltropa, QStringLiteral("812"));
}

TEST_F(PiezaEmpaque_, UnaMediaTomaSusKilosDelStock)
{
    const int id = cabeza();
    enStock("I", {}, Valor(98.5));
    enStock("D");
    cargar(QStringLiteral("I%1").arg(id));
    ASSERT_FALSE(e.CampoInvalido) << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(etiquetas(), (lista({"41", "7", "I", "3", "105,5", "NO", "B", "NOVILLO", "02/05/2026", "98,5",
                                   "105,5", "7"})));
    // The right half: its own kilos, no stored current kilos.
    cargar(QStringLiteral("d%1").arg(id));
    EXPECT_EQ(e.vista.lblKg, QStringLiteral("110"));
    EXPECT_EQ(texto(Campo::KilosAnimal), QStringLiteral("110"));
    EXPECT_EQ(p.lblKGTot[1], QStringLiteral("0"));
    EXPECT_EQ(agregadas, 2);
    // The half's romaneo row goes with its box; a quartered piece or a refused code has none.
    EXPECT_EQ(e.ClaveRomaneoPieza, id);
    cargar(QStringLiteral("C%1").arg(cuarteo812()));
    EXPECT_EQ(e.ClaveRomaneoPieza, 0);
    cargar(QStringLiteral("d%1").arg(id));
    dialogos->responder(vbOK);
    cargar(QStringLiteral("D%1").arg(id + 1));
    EXPECT_EQ(e.ClaveRomaneoPieza, 0);
}

TEST_F(PiezaEmpaque_, UnaPiezaDeOtraOrdenORechazadaNoDejaNada)
{
    const QString sinFaena = QStringLiteral("LA FAENA AUN NO ESTA FINALIZADA O NO EXISTE, DEBE FINALIZAR EL "
                                            "ROMANEO ANTES DE PROCESAR ESTA PIEZA");
    const int head = cabeza();
    enStock("D", QStringLiteral("17"));
    const int cuarto = cuarteo812(QStringLiteral("17"));
    const struct Caso {
        QString codigo, run, mensaje;
    } casos[] = {
        {QStringLiteral("I%1").arg(head), QStringLiteral("18"), sinFaena}, // the left half is not in stock
        {QStringLiteral("D%1").arg(head), QStringLiteral("18"),
         QStringLiteral("ESTA PIEZA FUE PROCESADA 17")},
        {QStringLiteral("C%1").arg(cuarto), QStringLiteral("18"),
         QStringLiteral("ESTA PIEZA FUE PROCESADA 17")},
        {QStringLiteral("C%1").arg(cuarto + 1), QStringLiteral("18"), sinFaena},
        {QStringLiteral("D%1").arg(head + 1), QStringLiteral("18"), QStringLiteral("Pieza inexistente!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        e.campo(Campo::IdPreparacion).Text = c.run;
        e.campo(Campo::IdTropa).Text.clear();
        e.vista.FrmBalanzaEnabled = false;
        dialogos->limpiar();
        dialogos->responder(vbOK);
        cargar(c.codigo);
        EXPECT_TRUE(e.CampoInvalido);
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->ultimo().texto, c.mensaje);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
        EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
        for (const QString &l : etiquetas())
            EXPECT_TRUE(l.isEmpty()) << l.toStdString();
        EXPECT_TRUE(texto(Campo::IdTropa).isEmpty());
        EXPECT_EQ(texto(Campo::Pieza), c.codigo); // kept for correction
        EXPECT_FALSE(e.vista.FrmBalanzaEnabled);
    }
    EXPECT_EQ(agregadas, 0);
    // On the run that took them both pass.
    e.campo(Campo::IdPreparacion).Text = QStringLiteral("17");
    for (const QString &codigo : {QStringLiteral("D%1").arg(head), QStringLiteral("C%1").arg(cuarto)}) {
        cargar(codigo);
        EXPECT_FALSE(e.CampoInvalido) << codigo.toStdString();
    }
    EXPECT_EQ(agregadas, 2);
}

TEST_F(PiezaEmpaque_, CodigosQueNoSonDeUnaFilaNoLeenNiEscribenNada)
{
    const int head = cabeza();
    enStock("D");
    cuarteo812();
    const struct Caso {
        QString codigo;
        const char *mensaje;
    } casos[] = {
        {QStringLiteral("D%1x").arg(head), "Pieza inexistente!"},
        {QStringLiteral("I1;DROP TABLE V_MV_TROPA_STOCK"), "Pieza inexistente!"},
        {QStringLiteral("D 1 OR 1=1"), "Pieza inexistente!"},
        {QStringLiteral("C"), "LA FAENA"},
        {QStringLiteral("C1' OR '1'='1"), "LA FAENA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        dialogos->limpiar();
        dialogos->responder(vbOK);
        cargar(c.codigo);
        EXPECT_TRUE(e.CampoInvalido);
        EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QString::fromLatin1(c.mensaje)));
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_STOCK")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_STOCK WHERE NroRemito IS NULL")), 1);
    EXPECT_EQ(agregadas, 0);
}

TEST_F(PiezaEmpaque_, LosLimitesDePesoEnLosKilosActualesYEnLaCelda)
{
    e.PesoMinimoValido = 10;
    e.PesoMaximoValido = 500;
    const struct Caso {
        const char *kilos;
        const char *mensaje; // "" accepted
    } casos[] = {
        {"10", ""},
        {"500", ""},
        {"500.0000", ""},
        {"9,9999", "El kilaje ingresado es menor al minimo permitido!"},
        {"500,0001", "El kilaje ingresado es mayor al maximo permitido!"},
        {"", "El kilaje ingresado es menor al minimo permitido!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.kilos);
        const QString esperado = QString::fromLatin1(c.mensaje);
        // The current kilos of the piece.
        dialogos->limpiar();
        if (!esperado.isEmpty())
            dialogos->responder(vbOK);
        e.campo(Campo::KilosAnimal).Text = QString::fromLatin1(c.kilos);
        p.lblKGTot[0] = QStringLiteral("100");
        const int antes = agregadas;
        p.CampoValida(Campo::KilosAnimal);
        EXPECT_EQ(e.CampoInvalido, !esperado.isEmpty());
        EXPECT_EQ(dialogos->vistos().isEmpty() ? QString() : dialogos->ultimo().texto, esperado);
        EXPECT_EQ(agregadas - antes, esperado.isEmpty() ? 1 : 0);
        // The box grid's kilos cell.
        dialogos->limpiar();
        if (!esperado.isEmpty())
            dialogos->responder(vbOK);
        e.vista.foco.clear();
        p.CampoValida(QString::fromLatin1(c.kilos), Empaque::DataFieldKilosCelda, QStringLiteral("txtEdit"));
        EXPECT_EQ(e.CampoInvalido, !esperado.isEmpty());
        EXPECT_EQ(dialogos->vistos().isEmpty() ? QString() : dialogos->ultimo().texto, esperado);
        EXPECT_EQ(e.vista.foco, esperado.isEmpty() ? QString() : QStringLiteral("txtEdit"));
    }
    e.campo(Campo::KilosAnimal).Text = QStringLiteral("90,25");
    p.CampoValida(Campo::KilosAnimal);
    EXPECT_EQ(p.lblKGTot[1], QStringLiteral("9,75"));
}

TEST_F(PiezaEmpaque_, ElProductoDeLaCaja)
{
    ajuste("TipoDesposte", "DES");
    articulo(QStringLiteral("ASA"), QStringLiteral("ASADO"), QStringLiteral("DES"), QStringLiteral("B"));
    articulo(QStringLiteral("HUE"), QStringLiteral("HUESOS"), QStringLiteral("DES"), QStringLiteral("O"));
    articulo(QStringLiteral("O'1"), QStringLiteral("OJO DE BIFE"), QStringLiteral("DES"),
             QStringLiteral("B"));
    articulo(QStringLiteral("COC"), QStringLiteral("CORDERO"), QStringLiteral("OVI"), QStringLiteral("O"));
    const QString noPermitido =
        QStringLiteral("VALORES NO PERMITIDOS (VERIFIQUE LA CATEGORIA SEA DES Y RUBRO B)");
    const QString ovinos = QStringLiteral("VALORES PERMITIDO PARA OVINOS: COC   COT    COD   6C");
    const struct Caso {
        const char *codigo;
        bool ovino;
        QString mensaje, descripcion;
    } casos[] = {
        {"", false, {}, QStringLiteral("ANTES")},
        {"ZZ9", false, QStringLiteral("El articulo ingresado no existe!"), QStringLiteral("ANTES")},
        {"O'1", false, {}, QStringLiteral("OJO DE BIFE")},
        {"  asa ", false, {}, QStringLiteral("ASADO")},
        {"HUE", false, noPermitido, {}},
        {"CDEL", false, noPermitido, {}}, // the type is right, the rubro is not
        {"COC", true, {}, QStringLiteral("CORDERO")},
        {"ASA", true, ovinos, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        dialogos->limpiar();
        if (!c.mensaje.isEmpty())
            dialogos->responder(vbOK);
        e.EsOvino = c.ovino;
        e.vista.lblCategoria = QStringLiteral("ANTES");
        e.vista.cmbCortesText.clear();
        e.campo(Campo::Categoria).Text = QString::fromLatin1(c.codigo);
        p.CampoValida(Campo::Categoria);
        EXPECT_EQ(e.CampoInvalido, !c.mensaje.isEmpty());
        EXPECT_EQ(dialogos->vistos().isEmpty() ? QString() : dialogos->ultimo().texto, c.mensaje);
        EXPECT_EQ(e.vista.lblCategoria, c.descripcion);
    }
    // The cut text of an accepted one: the description fitted to 100, the mark, ten blanks, the code.
    e.campo(Campo::Categoria).Text = QStringLiteral("COC");
    p.CampoValida(Campo::Categoria);
    EXPECT_EQ(e.vista.cmbCortesText, QStringLiteral("CORDERO").leftJustified(100) +
                                         QChar(Empaque::MarcaCorte) + QString(10, u' ') +
                                         QStringLiteral("COC"));
}

TEST_F(PiezaEmpaque_, SinElTipoDeDesposteElAvisoNombraElAjuste)
{
    // No «TipoDesposte»: the refusal names the setting to load, never a blank where its value goes.
    articulo(QStringLiteral("ASA"), QStringLiteral("ASADO"), QStringLiteral("DES"), QStringLiteral("B"));
    dialogos->responder(vbOK);
    e.EsOvino = false;
    e.campo(Campo::Categoria).Text = QStringLiteral("ASA");
    p.CampoValida(Campo::Categoria);
    EXPECT_TRUE(e.CampoInvalido);
    ASSERT_FALSE(dialogos->vistos().isEmpty());
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral("VALORES NO PERMITIDOS: falta el ajuste «TipoDesposte» (grupo DATOS), el tipo de "
                       "artículo de los cortes vacunos. Cárguelo en la configuración de la empresa."));
}

TEST_F(PiezaEmpaque_, EnterEnLosKilosYCargarSinPieza)
{
    e.campo(Campo::Kilos).Text = QStringLiteral("  ");
    EXPECT_FALSE(p.txtfields_KeyDown(int(Campo::Kilos), 13));
    EXPECT_EQ(e.vista.foco, e.campo(Campo::Categoria).DataField);
    EXPECT_EQ(confirmaciones, 0);
    e.campo(Campo::Kilos).Text = QStringLiteral("25,5");
    EXPECT_FALSE(p.txtfields_KeyDown(int(Campo::Kilos), 40)); // Down confirms nothing
    EXPECT_EQ(confirmaciones, 0);
    EXPECT_FALSE(p.txtfields_KeyDown(int(Campo::Kilos), 13));
    EXPECT_EQ(confirmaciones, 1);
    // Other fields move on once accepted; the piece field places the focus itself.
    e.campo(Campo::Fecha).Text = QStringLiteral("cualquier cosa");
    EXPECT_TRUE(p.txtfields_KeyDown(int(Campo::Fecha), 13));
    e.campo(Campo::Categoria).Text = QStringLiteral("ZZ9");
    dialogos->responder(vbOK);
    EXPECT_FALSE(p.txtfields_KeyDown(int(Campo::Categoria), 13));
    EXPECT_EQ(e.vista.foco, e.campo(Campo::Categoria).DataField);

    dialogos->limpiar();
    dialogos->responder(vbOK);
    e.vista.lbltropa = QStringLiteral("41");
    cargar(QStringLiteral("   "));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("debe informar la pieza"));
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_EQ(e.vista.lbltropa, QStringLiteral("41"));
    EXPECT_FALSE(e.vista.FrmBalanzaEnabled);
}

} // namespace
