// The article loading filters: the condition of the boxes, their lookups and the ways out.
#include "stock/filtros_carga.h"

#include "db/condicion.h"
#include "lookup/lib_clscons3.h"
#include "platform/estado_global.h"
#include "platform/tozijix2_campos.h"

#include <QRegularExpression>

namespace {

// Turns comma-separated codes typed or looked up in a set of boxes into one SQL condition plus the
// values bound to its markers. ArmaWhere does the building, both for the accept steps and for the
// article lookup, which narrows its query by the other boxes. The current box, recorded when it
// takes the focus, decides which lookup runs and where the chosen codes land. Each button that
// ends the dialog raises Oculto, which MostrarFiltrosCarga checks once the installed window
// function returns.
KD_GLOBAL(Stock::MostrarFiltros, g_mostrarFiltros, nullptr);
constexpr const char *GanchoMostrarFiltros = "Stock::mostrarFiltrosCarga";
KD_GANCHO(GanchoMostrarFiltros, [] { return g_mostrarFiltros != nullptr; });

constexpr int TeclaF5 = 116;

bool llena(const QString &texto)
{
    return !texto.trimmed().isEmpty();
}

// The lookup of a box by its Tag.
struct FuenteFiltrosCarga {
    const char *tag;
    const char *sql; // the articles' query takes the condition of the other boxes after it
    const char *campoDevuelto;
    bool arbol;
};

// Tags are matched in any case. The ARTICULOS query must stay without a WHERE or ORDER BY of its
// own, because the built condition is appended straight to its end.
const FuenteFiltrosCarga FuentesFiltrosCarga[] = {
    {"FAMILIAS", "SELECT IDFAMILIA, DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA ", "IDFAMILIA", true},
    {"MARCAS", "V_TA_TIPOARTICULO", "IdTipo", false},
    {"PROVEEDORES", "VT_PROVEEDORES", "CODIGO", false},
    {"RUBROS", "V_TA_RUBROS", "IdRubro", false},
    {"V_MV_FORMPEDIDOS",
     "SELECT IdFormPedido, FechaCarga,DepositoLocal, DepositoCD, Observaciones,TituloPrimerFiltro as [Tipo "
     "Filtro],  PrimerFiltro as Filtro from v_mv_formPedidos group by idformPedido, fechacarga, "
     "depositolocal,depositoCD, observaciones,tituloprimerfiltro, PrimerFiltro order by idformPedido",
     "IDFORMPEDIDO", false},
    {"ARTICULOS", "SELECT DESCRIPCION, IDARTICULO FROM V_MA_ARTICULOS ", "IdArticulo", false},
};

} // namespace

namespace Stock {

FiltrosCarga::FiltrosCarga()
{
    txtFields = {{QStringLiteral("Familias"), QStringLiteral("FAMILIAS"), {}},
                 {QStringLiteral("Marcas"), QStringLiteral("MARCAS"), {}},
                 {QStringLiteral("Proveedores"), QStringLiteral("PROVEEDORES"), {}},
                 {QStringLiteral("Rubros"), QStringLiteral("RUBROS"), {}},
                 {QStringLiteral("Especial"), {}, {}},
                 {QStringLiteral("Articulos"), QStringLiteral("ARTICULOS"), {}}};
}

int FiltrosCarga::IndiceCampo(const QString &DataField) const
{
    QStringList nombres;
    for (const Caja &c : txtFields)
        nombres << c.DataField;
    return ToziJix2::BuscaCampo(DataField, nombres);
}

FiltrosCarga::Caja &FiltrosCarga::campo(const QString &DataField)
{
    // The bounds check of at() makes an index outside the boxes throw std::out_of_range instead of
    // reading past the vector.
    return txtFields.at(std::size_t(IndiceCampo(DataField)));
}

const FiltrosCarga::Caja &FiltrosCarga::campo(const QString &DataField) const
{
    return txtFields.at(std::size_t(IndiceCampo(DataField)));
}

void FiltrosCarga::txtFields_GotFocus(int Index)
{
    if (Index >= 0 && std::size_t(Index) < txtFields.size())
        m_actual = Index;
}

void FiltrosCarga::ArmaWhere(bool IncluyeArticulos)
{
    // Starts from nothing on each call, so repeated calls do not pile up conditions or values.
    // From here on, conditions and their values must be added in the same order, since the markers
    // are matched to WhereValores by position.
    Where.clear();
    WhereValores.clear();
    Cancelar = false;
    // A condition opens the text when it is still empty and follows it otherwise; the pieces keep
    // their blanks, so two separate consecutive conditions.
    const auto agregar = [this](const char *abre, const char *sigue, const QString &lista) {
        // Families 010102,010203 and category 5 give " where idfamilia in (?,?)  and
        // ltrim(IdRubro) in (?) " with three values.
        Where += QLatin1String(Where.isEmpty() ? abre : sigue) + lista + QStringLiteral(") ");
    };

    if (FiltroEspecial) {
        // This condition comes first, so it assigns Where rather than appending. Its identifiers
        // stand in the text itself, without markers, which is why only the digits passed by
        // ListaIdentificadores may reach it.
        const Caja &especial = campo(QStringLiteral("Especial"));
        if (llena(especial.Text)) {
            if (const auto ids = ListaIdentificadores(especial.Text))
                Where = QStringLiteral(" where ") + EspecialName + QStringLiteral(" in (") + *ids +
                        QStringLiteral(") ");
        }
    }
    // The family codes lose every blank, and the box shows them so; with the special condition
    // built the family condition follows it.
    Caja &familias = campo(QStringLiteral("Familias"));
    if (llena(familias.Text)) {
        familias.Text.remove(u' ');
        agregar(" where idfamilia in (", " and idfamilia in (",
                ListaCodigos(familias.Text, false, WhereValores));
    }
    const Caja &marcas = campo(QStringLiteral("Marcas"));
    if (llena(marcas.Text))
        agregar(" where ltrim(IdTipo) in (", " and ltrim(IdTipo) in (",
                ListaCodigos(marcas.Text, true, WhereValores));
    const Caja &proveedores = campo(QStringLiteral("Proveedores"));
    if (llena(proveedores.Text))
        agregar(" where CUENTAPROVEEDOR in (", " and CUENTAPROVEEDOR in (",
                ListaCodigos(proveedores.Text, true, WhereValores));
    const Caja &rubros = campo(QStringLiteral("Rubros"));
    if (llena(rubros.Text))
        agregar(" where ltrim(IdRubro) in (", " and ltrim(IdRubro) in (",
                ListaCodigos(rubros.Text, true, WhereValores));
    // Both flags are needed: the article lookup passes false, so the articles already typed do not
    // narrow the list it offers.
    if (IncluyeArticulos && FiltroArticulos) {
        const Caja &articulos = campo(QStringLiteral("Articulos"));
        if (llena(articulos.Text))
            agregar(" where ltrim(IdArticulo) in (", " and ltrim(IdArticulo) in (",
                    ListaCodigos(articulos.Text, true, WhereValores));
    }
    // Parenthesised also when it opens the text: a caller that turns "where" into "and" keeps its
    // own condition whole.
    if (SinComodato)
        Where += Where.isEmpty() ? QStringLiteral(" where (EnComodato = 0 or EnComodato is null) ")
                                 : QStringLiteral(" and (EnComodato = 0 or EnComodato is null) ");
    // FiltrosFamilias came in as a request to show the button; it stays true on the way out only
    // if that button set m_proponer.
    if (!m_proponer)
        FiltrosFamilias = false;
}

void FiltrosCarga::cmdAceptar_Click()
{
    // Also resets Cancelar, so an accept after an earlier cancel is read as accepted.
    ArmaWhere(true);
    Oculto = true;
}

void FiltrosCarga::cmdCancelar_Click()
{
    // The box texts, SinComodato and FiltroArticulos are kept, while the special mode and the
    // family proposal have to be requested again before the next showing.
    Cancelar = true;
    Where.clear();
    WhereValores.clear();
    FiltrosFamilias = false;
    FiltroEspecial = false;
    m_proponer = false;
    Oculto = true;
}

void FiltrosCarga::cmdFiltrosFlias_Click()
{
    FiltrosFamilias = true;
    // Must be set before accepting, or ArmaWhere would clear FiltrosFamilias again.
    m_proponer = true;
    cmdAceptar_Click();
}

bool FiltrosCarga::cmdConsultar_Click()
{
    if (m_actual < 0 || std::size_t(m_actual) >= txtFields.size())
        return false;
    const QString tag = txtFields[std::size_t(m_actual)].Tag.trimmed();
    if (tag.isEmpty())
        return false;
    const FuenteFiltrosCarga *fuente = nullptr;
    for (const FuenteFiltrosCarga &f : FuentesFiltrosCarga)
        if (tag.compare(QLatin1String(f.tag), Qt::CaseInsensitive) == 0)
            fuente = &f;
    // A Tag with no entry in the table runs no lookup, yet still returns true so that the focus
    // moves on.
    if (!fuente)
        return true;

    QString sql = QLatin1String(fuente->sql);
    QList<Valor> parametros;
    if (tag.compare(u"ARTICULOS", Qt::CaseInsensitive) == 0) {
        // Rebuilds Where and WhereValores in the members themselves; accepting builds them anew
        // and cancelling empties them.
        ArmaWhere(false);
        sql += Where;
        parametros = WhereValores;
    }
    Caja &caja = txtFields[std::size_t(m_actual)];
    Lib_ClsCons3 &consulta = gLib_ClsCons3();
    // The lookup object is shared, so its parameters are set on each run, to an empty list for the
    // sources without markers.
    consulta.Parametros = parametros;
    consulta.Checks = true;
    consulta.CampoDevuelto = QLatin1String(fuente->campoDevuelto);
    RefColeccion ninguna;
    QString busqueda, condicion;
    consulta.ConsultaSearch(sql, ninguna, QString(), busqueda, condicion, QString(), fuente->arbol,
                            caja.Text);
    // With no Valores the box keeps its text. Otherwise the chosen codes replace it, joined by
    // commas, the form ArmaWhere splits again.
    if (consulta.Valores) {
        QStringList codigos;
        for (const Valor &v : std::as_const(*consulta.Valores))
            codigos << v.textoNoNulo().trimmed();
        caja.Text = codigos.join(u',');
    }
    return true;
}

bool FiltrosCarga::Form_KeyDown(int KeyCode)
{
    // The && keeps the lookup from running on other keys, which return false.
    return KeyCode == TeclaF5 && cmdConsultar_Click();
}

// "A1, B2" returns "?,?" and appends A1 and B2 when trimming, or A1 and " B2" when not. An empty
// text still gives one marker with an empty value, so callers test the box with llena first.
QString ListaCodigos(const QString &texto, bool Recortar, QList<Valor> &valores)
{
    QStringList marcas;
    for (const QString &codigo : texto.split(u',')) {
        marcas << QStringLiteral("?");
        valores << Condicion::Ligado(Valor(Recortar ? codigo.trimmed() : codigo));
    }
    return marcas.join(u',');
}

// "12, 7" gives "12,7". A single bad piece rejects the whole text: "12,,7" fails on its empty
// middle piece, as do "12,x" and an empty text.
std::optional<QString> ListaIdentificadores(const QString &texto)
{
    static const QRegularExpression entero(QStringLiteral("^\\s*[0-9]+\\s*$"));
    QStringList ids;
    for (const QString &id : texto.split(u',')) {
        if (!entero.match(id).hasMatch())
            return std::nullopt;
        ids << id.trimmed();
    }
    return ids.join(u',');
}

MostrarFiltros fijarMostrarFiltrosCarga(MostrarFiltros mostrar)
{
    // Returns the function installed before, so a caller can put it back later.
    return std::exchange(g_mostrarFiltros, mostrar);
}

void MostrarFiltrosCarga(FiltrosCarga &f)
{
    // Cleared before the window opens, because the check after it takes a true as a button having
    // ended the dialog.
    f.Oculto = false;
    if (!g_mostrarFiltros) {
        EstadoGlobal::faltaGancho(GanchoMostrarFiltros);
        f.Cerrar();
        return;
    }
    g_mostrarFiltros(f);
    // A window closed by its box without a button counts as Cancel.
    if (!f.Oculto)
        f.Cerrar();
}

} // namespace Stock
