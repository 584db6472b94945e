// The header code fields of the reception (price list, sale condition and its surcharge, seller) as
// the field frame validates them, and the reception's defaults and permissions (the warehouse, the
// price classes of the user and the 9900 series), on both engines.
#include "reception/recepcion_prueba.h"

#include "platform/ui/botones_vb.h"
#include "platform/valor.h"

#include <gtest/gtest.h>

namespace {

// Stores one valid and one unsuitable row for several code tables, so that each lookup can be seen
// accepting and refusing.
class CodigosRecepcion : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        ajuste("CONDIVA", "1");
        // List 1 is of type V and list 2 of type C; condition 11 is enabled for V with a surcharge
        // of 5 and condition 12 for C, so 2 and 12 exist but must be refused. Seller 7 has
        // warehouse 3 and seller 8 has none. The descriptions mix upper and lower case to make the
        // proper-case labels visible.
        for (const char *s :
             {"INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, B_SUC_DEFAULT, "
              "B_ULTIMO_NRO, "
              "B_NRO_HASTA) VALUES ('PR', 0, 'B', 'NO', 1, 42, 99999999)",
              "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, NOMBRE) VALUES ('   1', 'A1', 'V', "
              "'LISTA mayorista')",
              "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   1', 'V', 'LISTA "
              "mayorista')",
              "INSERT INTO V_TA_motivoVta (IDMOTIVOVTA, DESCRIPCION) VALUES ('   4', 'VENTA de mostrador')",
              "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES ('   2', 'A1', 'C')",
              "INSERT INTO V_TA_VENDEDORES (IdVendedor, NOMBRE, IdDeposito) VALUES ('   7', 'Ana Lopez', "
              "'3')",
              "INSERT INTO V_TA_VENDEDORES (IdVendedor, NOMBRE) VALUES ('   8', 'Luis Diaz')",
              "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, HabilitadoPara, PorcRecargo) VALUES "
              "('  11', 'Contado', 'V', 5)",
              "INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, HabilitadoPara, PorcRecargo) VALUES "
              "('  12', 'Solo compras', 'C', 0)"})
            ejecutar(*db, QString::fromLatin1(s));
    }
    // Stores the user row behind the warehouse and price class rules. A null pointer stores a
    // database NULL, which differs from passing an empty text.
    void usuario(const char *deposito, const char *clases)
    {
        db->gCnn().Execute(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, IDDEPOSITO, clasepusa) "
                                          "VALUES ('ANA', 'GESTION', ?, ?)"),
                           {deposito ? Valor(QString::fromLatin1(deposito)) : Valor::Null(),
                            clases ? Valor(QString::fromLatin1(clases)) : Valor::Null()});
    }
};

// One validation of a header code, with the surcharge box before and after it. avisaRecalculo
// tells whether the notice about recalculated prices is expected.
struct CasoCodigoRecepcion {
    const char *campo, *texto;
    const char *mensaje; // the refusal shown, empty when accepted
    const char *recargoAntes, *recargoDespues;
    bool avisaRecalculo;
};

TEST_F(CodigosRecepcion, LosCodigosDelEncabezadoSeBuscanEnSusTablas)
{
    // Condition 11 carries a surcharge of 5. From an empty box this is a change and brings the
    // notice; from "5" or "5.00" the amount is the same, so there is no notice, though "5.00" is
    // rewritten as "5". A refused condition leaves the surcharge alone: 3 stays 3.
    const std::vector<CasoCodigoRecepcion> casos = {
        {"IdLista", "1", "", "", "", false},
        {"IdLista", "", "", "", "", false},
        {"IdLista", "2", "La Lista de precios informada no existe!!!", "", "", false},
        {"IdLista", "1' OR '1'='1", "La Lista de precios informada no existe!!!", "", "", false},
        {"IdVendedor", "9", "El vendedor informado no existe!!!", "", "", false},
        {"IdVendedor", "7'--", "El vendedor informado no existe!!!", "", "", false},
        {"IDCOND_CPRA_VTA", "11", "", "", "5", true},
        {"IDCOND_CPRA_VTA", "11", "", "5", "5", false},
        {"IDCOND_CPRA_VTA", "11", "", "5.00", "5", false},
        {"IDCOND_CPRA_VTA", "12", "El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe", "3", "3",
         false},
        {"IDCOND_CPRA_VTA", "99", "El campo Seleccionado para la Tabla V_TA_Cpra_Vta no existe", "", "",
         false},
    };
    for (const CasoCodigoRecepcion &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " «" + c.texto + "»");
        // A new form for each case keeps the error flag, labels and surcharge of one case out of
        // the next.
        auto f = formulario();
        f->Form_Load();
        f->Inicializa();
        f->Texto(QStringLiteral("PorcRecargo")) = QString::fromLatin1(c.recargoAntes);
        Recepcion::CampoRecepcion &caja = f->Campo(QString::fromLatin1(c.campo));
        caja.Text = QString::fromLatin1(c.texto);
        const QString mensaje = QString::fromUtf8(c.mensaje);
        // The expected dialogs also fix how many answers are queued, so this list must be complete
        // before validating.
        QStringList esperados;
        if (c.avisaRecalculo)
            esperados << QStringLiteral("Atención, el sistema recalculará los precios");
        if (!mensaje.isEmpty())
            esperados << mensaje;
        DialogosDePrueba dialogos;
        for (qsizetype i = 0; i < esperados.size(); ++i)
            dialogos->responder(vbOK);
        f->CampoValida(caja);
        EXPECT_EQ(f->mError, !mensaje.isEmpty());
        QStringList vistos;
        for (const auto &d : dialogos->vistos())
            vistos << d.texto;
        EXPECT_EQ(vistos, esperados);
        EXPECT_EQ(f->Texto(QStringLiteral("PorcRecargo")), QString::fromLatin1(c.recargoDespues));
        if (QByteArray(c.campo) == "IDCOND_CPRA_VTA") {
            // The condition's description goes to the tooltip of its box, and a refused code
            // leaves it empty.
            EXPECT_EQ(caja.ToolTipText, mensaje.isEmpty() ? QStringLiteral("Contado") : QString());
        }
        // Both seller cases in the table are refused, so the label keeps its placeholder.
        if (QByteArray(c.campo) == "IdVendedor") {
            EXPECT_EQ(f->lblVendedor, QStringLiteral("..."));
        }
    }
}

// The equipment received: a code of the master that belongs to the reception's customer or to
// none; the equipment's registration, model and serial number replace the boxes', those it has.
TEST_F(CodigosRecepcion, ElEquipoEsDelClienteODeNadieYTraeSusDatos)
{
    // EQ-1 belongs to the form's customer and has all its data, EQ-2 has no owner and only a
    // model, and EQ-3 belongs to another customer.
    for (const char *s :
         {"INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, CUENTA, MATRICULA, MODELO, SERIE) VALUES "
          "('EQ-1', 'Torno CNC', 'C001', 'AB123', 'T-200', 'S-77')",
          "INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, CUENTA, MODELO) VALUES ('EQ-2', "
          "'Compresor', NULL, 'K-5')",
          "INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, CUENTA) VALUES ('EQ-3', 'Soldadora', "
          "'C002')"})
        ejecutar(*db, QString::fromLatin1(s));
    struct Caso {
        const char *codigo, *mensaje, *descripcion, *matricula, *modelo, *serie;
    };
    // EQ-1 is typed with blanks around it and must still be found. EQ-2 replaces the model with
    // K-5 but keeps the typed "mat" and "ser". Refused codes and the empty one change none of the
    // three boxes.
    const Caso casos[] = {
        {" EQ-1 ", "", "Torno CNC", "AB123", "T-200", "S-77"},
        // No owner: taken; what it lacks stays as typed.
        {"EQ-2", "", "Compresor", "mat", "K-5", "ser"},
        {"EQ-3", "El equipo EQ-3 pertenece a otro cliente (C002)", "", "mat", "mod", "ser"},
        {"EQ-9", "El código de equipo ingresado no existe!", "", "mat", "mod", "ser"},
        {"EQ-1' OR '1'='1", "El código de equipo ingresado no existe!", "", "mat", "mod", "ser"},
        {"", "", "", "mat", "mod", "ser"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        auto f = formulario();
        f->Form_Load();
        f->Inicializa();
        f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("C001");
        // Known texts in the boxes tell a value that was replaced from one that was kept.
        f->Texto(QStringLiteral("MATRICULA")) = QStringLiteral("mat");
        f->Texto(QStringLiteral("MODELO")) = QStringLiteral("mod");
        f->Texto(QStringLiteral("SERIE")) = QStringLiteral("ser");
        // A leftover description shows that a refused or empty code clears the label instead of
        // leaving the previous equipment's name.
        f->lblEquipo = QStringLiteral("anterior");
        Recepcion::CampoRecepcion &caja = f->Campo(QStringLiteral("CodigoMant"));
        caja.Text = QString::fromLatin1(c.codigo);
        const QString mensaje = QString::fromUtf8(c.mensaje);
        DialogosDePrueba dialogos;
        if (!mensaje.isEmpty())
            dialogos->responder(vbOK);
        f->CampoValida(caja);
        EXPECT_EQ(f->mError, !mensaje.isEmpty());
        QStringList vistos;
        for (const auto &d : dialogos->vistos())
            vistos << d.texto;
        EXPECT_EQ(vistos, mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        EXPECT_EQ(f->lblEquipo, QString::fromLatin1(c.descripcion));
        EXPECT_EQ(f->Texto(QStringLiteral("MATRICULA")), QString::fromLatin1(c.matricula));
        EXPECT_EQ(f->Texto(QStringLiteral("MODELO")), QString::fromLatin1(c.modelo));
        EXPECT_EQ(f->Texto(QStringLiteral("SERIE")), QString::fromLatin1(c.serie));
    }
}

TEST_F(CodigosRecepcion, ElVendedorMuestraSuNombreYMueveElDeposito)
{
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    // Seller 7 has warehouse "3"; starting from "03" makes it visible that the seller's own text
    // is written over the box.
    f->Texto(QStringLiteral("IdDeposito")) = QStringLiteral("03");
    f->Texto(QStringLiteral("IdVendedor")) = QStringLiteral("7");
    f->CampoValida(f->Campo(QStringLiteral("IdVendedor")));
    EXPECT_FALSE(f->mError);
    EXPECT_EQ(f->lblVendedor, QStringLiteral("Ana Lopez"));
    EXPECT_EQ(f->Texto(QStringLiteral("IdDeposito")), QStringLiteral("3"));
}

TEST_F(CodigosRecepcion, ElDepositoPorOmision)
{
    auto f = formulario();
    // Nothing anywhere and no DEPOSITODEFAULT: it stays empty.
    f->Texto(QStringLiteral("IdVendedor")) = QStringLiteral("   8");
    f->CargarDeposito();
    EXPECT_EQ(f->Texto(QStringLiteral("IdDeposito")), QString());
    // The quote book's warehouse, then the user's.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET IdDeposito = '5' WHERE CODIGO = 'PR'"));
    f->CargarDeposito();
    EXPECT_EQ(f->Texto(QStringLiteral("IdDeposito")), QStringLiteral("5"));
    f->Texto(QStringLiteral("IdDeposito")).clear();
    // The quote book still says 5, so getting 2 shows that the user's warehouse goes before the
    // book's.
    usuario("2", nullptr);
    f->CargarDeposito();
    EXPECT_EQ(f->Texto(QStringLiteral("IdDeposito")), QStringLiteral("2"));
    // During a whole-reception pass nothing changes.
    f->Texto(QStringLiteral("IdDeposito")) = QStringLiteral("9");
    f->mValidandoTodo = true;
    f->CargarDeposito();
    EXPECT_EQ(f->Texto(QStringLiteral("IdDeposito")), QStringLiteral("9"));
}

// The labels beside the coded boxes show their table's description in proper case, "..." for an
// empty box; a code its table lacks is reported and leaves the label empty.
TEST_F(CodigosRecepcion, LasDescripcionesDeLosCodigos)
{
    auto f = formulario();
    // IdLista feeds label 1 and IDMOTIVOVTA label 3. The codes are typed without padding and must
    // still match the rows stored as '   1' and '   4'.
    f->Texto(QStringLiteral("IdLista")) = QStringLiteral("1");
    f->Texto(QStringLiteral("IDMOTIVOVTA")) = QStringLiteral("4");
    f->VerRelacion();
    EXPECT_FALSE(f->mError);
    EXPECT_EQ(f->lblDesc[0], QStringLiteral("..."));
    EXPECT_EQ(f->lblDesc[1], QStringLiteral("Lista Mayorista"));
    EXPECT_EQ(f->lblDesc[3], QStringLiteral("Venta De Mostrador"));
    for (const char *ausente : {"5", "4' OR '1'='1"}) {
        SCOPED_TRACE(ausente);
        // The round before left the error set; it is cleared so that each code has to raise it
        // again.
        f->mError = false;
        f->Texto(QStringLiteral("IDMOTIVOVTA")) = QString::fromLatin1(ausente);
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f->VerRelacion();
        EXPECT_TRUE(f->mError);
        // Fatal on failure, because the next line reads the last dialog and needs one to exist.
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Codigo Inexistente, Tabla V_TA_motivoVta"));
        EXPECT_EQ(f->lblDesc[3], QString());
        // One missing code clears its own label and leaves the others alone.
        EXPECT_EQ(f->lblDesc[1], QStringLiteral("Lista Mayorista"));
    }
    // The price-list viewer: the list's rows in the data sheet with its name.
    f->CmdLista_Click();
    ASSERT_EQ(ventana.planillas.size(), 1);
    EXPECT_TRUE(ventana.planillas[0].endsWith(QStringLiteral("|Lista de Precios LISTA mayorista")))
        << ventana.planillas[0].toStdString();
    // The query text shown carries the code padded to four characters, as it is stored.
    EXPECT_TRUE(ventana.planillas[0].contains(QStringLiteral("IDLISTA = '   1'")));
    f->Texto(QStringLiteral("IdLista")) = QStringLiteral("9'; DELETE FROM V_MA_PRECIOS --");
    f->CmdLista_Click();
    ASSERT_EQ(ventana.planillas.size(), 2);
    // The quote is doubled in the text shown, so the whole entry stays a single literal.
    EXPECT_TRUE(ventana.planillas[1].contains(QStringLiteral("'9''; DELETE FROM V_MA_PRECIOS --'")))
        << ventana.planillas[1].toStdString();
    // Without a list code no sheet opens, and the count stays at 2.
    f->Texto(QStringLiteral("IdLista")).clear();
    f->CmdLista_Click();
    EXPECT_EQ(ventana.planillas.size(), 2);
}

// The list code typed reaches the data sheet's query only as a bound value: a hostile text finds no
// list (wildcards and quotes stand for themselves) and runs nothing, on both engines.
TEST_F(CodigosRecepcion, LaPlanillaDeLaListaLigaElCodigoEscrito)
{
    auto f = formulario();
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('A1', 'Arandela')"));
    // Stores a list whose code really is "%", so that the wildcard case has one exact match and
    // would bring more rows if it were read as a pattern.
    ejecutar(*db,
             QStringLiteral(
                 "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES ('   %', 'A1', 'V')"));
    ejecutar(
        *db,
        QStringLiteral(
            "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE) VALUES ('   %', 'V', 'Por ciento')"));
    // filas is the number of rows the captured query must return. The entry with a zero character
    // inside must not be cut there, or it would be read as "1" and find that list.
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
        // Emptied in each round, so that the query at index 0 is the one this click produced.
        ventana.consultas.clear();
        f->Texto(QStringLiteral("IdLista")) = c.lista;
        f->CmdLista_Click();
        ASSERT_EQ(ventana.consultas.size(), 1);
        const ADODB::Sentencia &q = ventana.consultas[0];
        // One bound value means the code travels apart from the SQL text; the query is then run as
        // captured, so the engine itself decides which rows match.
        EXPECT_EQ(q.valores.size(), 1);
        EXPECT_EQ(prueba::filasDe(db->gCnn(), q.texto, q.valores).size(), c.filas);
    }
    // Two price rows from SetUp and the "%" one added here: three, so nothing typed has deleted
    // any.
    EXPECT_EQ(filas(QStringLiteral("SELECT IDLISTA FROM V_MA_PRECIOS")).size(), 3);
}

TEST_F(CodigosRecepcion, TrasCodigoInexistenteSeSeleccionaLaCajaValidada)
{
    auto f = formulario();
    f->Form_Load();
    f->Inicializa();
    // The wrong code sits in another box than the one validated. List 1 is accepted, and the error
    // comes from looking up the descriptions of the whole header afterwards.
    f->Texto(QStringLiteral("IDMOTIVOVTA")) = QStringLiteral("5");
    Recepcion::CampoRecepcion &lista = f->Campo(QStringLiteral("IdLista"));
    lista.Text = QStringLiteral("1");
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f->CampoValida(lista);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Codigo Inexistente, Tabla V_TA_motivoVta"));
    EXPECT_TRUE(f->mError);
    // The selection covers the validated box from its start through its single character, while
    // the box that holds the wrong code gets none.
    EXPECT_EQ(lista.SelStart, 0);
    EXPECT_EQ(lista.SelLength, 1);
    EXPECT_EQ(f->Campo(QStringLiteral("IDMOTIVOVTA")).SelLength, 0);
}

TEST_F(CodigosRecepcion, ElModoDeBusquedaDeArticulos)
{
    auto f = formulario();
    EXPECT_EQ(f->TBarTipoConsultaTag, QString());
    // Option 3 sets both the tag and the tooltip.
    f->TBarTipoConsulta_ButtonMenuClick(3);
    EXPECT_EQ(f->TBarTipoConsultaTag, QStringLiteral("NA"));
    EXPECT_EQ(f->TBarTipoConsultaToolTip, QStringLiteral("Búsqueda con Agrupación"));
    // Numbers outside the menu, below or above it, leave the chosen mode as it was.
    for (int otro : {0, 5, -1})
        f->TBarTipoConsulta_ButtonMenuClick(otro);
    EXPECT_EQ(f->TBarTipoConsultaTag, QStringLiteral("NA"));
    f->TBarTipoConsulta_ButtonMenuClick(4);
    EXPECT_EQ(f->TBarTipoConsultaToolTip, QStringLiteral("Búsqueda con Agrupación Maestro de Articulos"));
}

// One check of a price class against the user's list. conUsuario false means no user row at all,
// while clases null means a row with NULL in the column.
struct CasoClaseRecepcion {
    bool conUsuario;
    const char *clases, *clase;
    bool permitida;
};

TEST_F(CodigosRecepcion, LasClasesDePrecioDelUsuario)
{
    // The list is split at commas and compared without trimming: "1, 2" holds "1" and " 2", so "2"
    // is refused and " 2" allowed. An empty list, a NULL one and a missing user allow nothing.
    const std::vector<CasoClaseRecepcion> casos = {
        {true, "1,2,3", "2", true},   {true, "1,2,3", "4", false},
        {true, "1, 2", "2", false},   {true, "1, 2", " 2", true},
        {true, "", "1", false},       {true, nullptr, "1", false},
        {false, nullptr, "1", false}, {true, "1,2", "1' OR 'x'='x", false},
    };
    for (const CasoClaseRecepcion &c : casos) {
        // The null check is needed because a std::string cannot be built from a null pointer.
        SCOPED_TRACE(std::string(c.clases ? c.clases : "null") + " / " + c.clase);
        // Leaves at most one user row per case, so an earlier list cannot decide this one.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_USUARIOS"));
        if (c.conUsuario)
            usuario(nullptr, c.clases);
        auto f = formulario();
        EXPECT_EQ(f->ValidaClasePRe(QString::fromLatin1(c.clase)), c.permitida);
    }
}

TEST_F(CodigosRecepcion, LaSerie9900SigueALosPresupuestosGuardados)
{
    auto f = formulario();
    // The three texts go in and come back through the same variables. With no stored quotes in the
    // series they return unchanged.
    QString sucursal = QStringLiteral("9900"), numero = QStringLiteral("00000001"),
            letra = QStringLiteral("X");
    f->ObtieneNumeroPR9900(sucursal, numero, letra);
    EXPECT_EQ(numero + letra, QStringLiteral("00000001X"));
    // The highest number in the 9900 series is 42 with letter A, so 43 with A follows. The quote
    // of point of sale 0001 has a higher number, 99, and must not count.
    for (const char *id : {"990000000041B", "990000000042A", "000100000099B"})
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('PR', ?, 0)"),
            {Valor(QString::fromLatin1(id))});
    f->ObtieneNumeroPR9900(sucursal, numero, letra);
    EXPECT_EQ(sucursal + numero + letra, QStringLiteral("990000000043A"));
    // A full series leaves the texts as passed.
    db->gCnn().Execute(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('PR', ?, 0)"),
        {Valor(QStringLiteral("990099999999C"))});
    // Only the number is reset; the letter is still the A from the call before. After 99999999 the
    // next number would need nine digits, so the texts stay as they were and C is not taken over.
    numero = QStringLiteral("00000001");
    f->ObtieneNumeroPR9900(sucursal, numero, letra);
    EXPECT_EQ(numero + letra, QStringLiteral("00000001A"));
}

} // namespace
