// The lenient JSON reader: containers, comments and quotes, escapes, and the error lines.
#include "util/json.h"

#include <gtest/gtest.h>

using JSON::Nodo;

namespace {

// Returns the last complete line of an error text. Splitting "a CR LF b CR LF" leaves an empty
// piece at the end, which is checked and removed. For an empty text nothing remains, and value(-1)
// then gives an empty string instead of reading out of range.
QString ultimaLinea(const QString &errores)
{
    QStringList lineas = errores.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lineas.last().isEmpty()) << "every line ends in CR LF";
    lineas.removeLast();
    return lineas.value(lineas.size() - 1);
}

TEST(InterpretaJSON, ContainersAndScalars)
{
    const Nodo r =
        JSON::InterpretaJSON(QStringLiteral(R"({"a":1,"b":[true,false,null,"x"], "c": {"d": -2.5e1}})"));
    // ErroresJSON() speaks of the latest parse, so it has to be read before the next
    // InterpretaJSON call.
    EXPECT_EQ(JSON::ErroresJSON(), QString());
    ASSERT_TRUE(r.esObjeto());
    EXPECT_EQ(r.objeto()->Keys(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(r["a"].tipo(), Nodo::Tipo::Numero);
    EXPECT_EQ(r["a"].numero(), Decimal(1));
    const JSON::Coleccion *b = r["b"].arreglo();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Count(), 4);
    // Elements are numbered from 1, both with Item() and with the index operator on an array node.
    EXPECT_EQ(b->Item(1).tipo(), Nodo::Tipo::Booleano);
    EXPECT_TRUE(b->Item(1).booleano());
    EXPECT_EQ(b->Item(2).tipo(), Nodo::Tipo::Booleano);
    EXPECT_FALSE(b->Item(2).booleano());
    EXPECT_TRUE(b->Item(3).esNulo());
    EXPECT_EQ(b->Item(4).texto(), QStringLiteral("x"));
    // -2.5e1 is -25: sign, fraction and exponent are all applied.
    EXPECT_EQ(r["c"]["d"].numero(), Decimal(-25));
    // A missing key gives an empty node, which is not the same as a JSON null: esVacio() here,
    // esNulo() for the third element above.
    EXPECT_TRUE(r["falta"].esVacio());
    // Keys compare exactly.
    EXPECT_TRUE(r["A"].esVacio());

    const Nodo arr = JSON::InterpretaJSON(QStringLiteral("  [ ]"));
    ASSERT_TRUE(arr.esArreglo());
    EXPECT_EQ(arr.arreglo()->Count(), 0);
    EXPECT_EQ(JSON::ErroresJSON(), QString());
}

TEST(InterpretaJSON, LenientForms)
{
    // claves lists the keys in the order they are read, and valorPrimero is the text of the first
    // member only.
    struct Caso {
        const char *texto;
        QStringList claves;
        QString valorPrimero;
    };
    // A blank inside a quoted key is dropped, so "first name" becomes firstname, while a colon
    // inside the quotes stays in the key. An unknown escape such as \q gives the character itself.
    // In the last row the string never closes, so it swallows the brace, and the value becomes
    // "sin cerrar}".
    const Caso casos[] = {
        {"// comentario\n{ /* largo\n con líneas */ \"a\" : 'x' // fin\n }",
         {QStringLiteral("a")},
         QStringLiteral("x")},
        {"{'a':'it\\'s'}", {QStringLiteral("a")}, QStringLiteral("it's")},
        {"{abc: 'v'}", {QStringLiteral("abc")}, QStringLiteral("v")},
        {"{\"first name\":'v'}", {QStringLiteral("firstname")}, QStringLiteral("v")},
        {"{\"a:b\":'v'}", {QStringLiteral("a:b")}, QStringLiteral("v")},
        {"{'a':'v' 'b':'w'}",
         {QStringLiteral("a"), QStringLiteral("b")},
         QStringLiteral("v")},                                       // no comma needed
        {"{,'a':'v'}", {QStringLiteral("a")}, QStringLiteral("v")},  // a leading comma
        {"({'a':'v'})", {QStringLiteral("a")}, QStringLiteral("v")}, // parentheses are blanks
        {"{'a':\"\\u00e9\\n\\t\\/\\q\"}", {QStringLiteral("a")}, QStringLiteral("é\n\t/q")},
        {"{'a':''}", {QStringLiteral("a")}, QStringLiteral("")},
        {"{'a':'sin cerrar}", {QStringLiteral("a")}, QStringLiteral("sin cerrar}")},
    };
    for (const Caso &c : casos) {
        const Nodo r = JSON::InterpretaJSON(QString::fromUtf8(c.texto));
        // Stops here when the result is not an object, since the lines below use objeto()
        // directly.
        ASSERT_TRUE(r.esObjeto()) << c.texto;
        EXPECT_EQ(r.objeto()->Keys(), c.claves) << c.texto;
        EXPECT_EQ(r.objeto()->Items().value(0).texto(), c.valorPrimero) << c.texto;
        // The unclosed string is the one row that leaves an error, because its brace was read as
        // text. The member is still kept, so its key and value are checked like the others.
        if (QByteArray(c.texto).contains("sin cerrar"))
            EXPECT_TRUE(JSON::ErroresJSON().startsWith(QStringLiteral("Missing '}': "))) << c.texto;
        else
            EXPECT_EQ(JSON::ErroresJSON(), QString()) << c.texto;
    }
}

TEST(InterpretaJSON, NumbersReadWithAPointWhateverTheRegion)
{
    const Nodo r = JSON::InterpretaJSON(QStringLiteral("[1.5, 1E3, +7, 0.1234567890123456789012345678]"));
    EXPECT_EQ(JSON::ErroresJSON(), QString());
    // The comma separates elements, so only a point can mark decimals. textoInvariante() writes a
    // point as well, which keeps the check independent of the region.
    EXPECT_EQ(r[1].numero().textoInvariante(), QStringLiteral("1.5"));
    EXPECT_EQ(r[2].numero(), Decimal(1000));
    EXPECT_EQ(r[3].numero(), Decimal(7));
    // All 28 decimals survive, more than a double could carry, so the number is not read through
    // one.
    EXPECT_EQ(r[4].numero().textoInvariante(), QStringLiteral("0.1234567890123456789012345678"));
}

TEST(InterpretaJSON, ErrorLines)
{
    struct Caso {
        const char *texto;
        QString ultimaLinea; // the error text's last line
        int elementos;       // members or elements read before the error; -1: no object
    };
    // Messages quote the end of the input, at most 20 characters in the eleven-element row, which
    // is why its start is missing. Positions count from 1: in "[1, nul]" the bad word begins at 5.
    // What was read before the error is kept, and a failed literal still takes a place, so that
    // row has two elements, whereas "x" in "[1, x, 2]" adds none.
    const Caso casos[] = {
        {"12", QStringLiteral(""), -1},
        {"\"x\"", QStringLiteral(""), -1},
        {"", QStringLiteral(""), -1},
        {"{\"a\":1,\"a\":2}",
         QStringLiteral("Esta clave ya está asociada a un elemento de esta colección: a"), 1},
        {"[1,2", QStringLiteral("Missing ']': [1,2"), 2},
        {"[1,2,3,4,5,6,7,8,9,10,11", QStringLiteral("Missing ']': ,3,4,5,6,7,8,9,10,11"), 11},
        {"{\"a\":1", QStringLiteral("Missing '}': {\"a\":1"), 1},
        {"[1, x, 2]", QStringLiteral("No coinciden los tipos: x, 2]"), 1},
        {"{\"a\":1, \"b\":--}", QStringLiteral("No coinciden los tipos: b"), 1},
        {"[tru]", QStringLiteral("Invalid Boolean at position 2 : tru]"), 1},
        {"[1, nul]", QStringLiteral("Invalid null value at position 5 : nul]"), 2},
        {"{\"a\" 1}", QStringLiteral("Invalid Key at position 6 : a"), 1},
    };
    for (const Caso &c : casos) {
        const Nodo r = JSON::InterpretaJSON(QString::fromUtf8(c.texto));
        // Input that is neither an object nor an array gives an empty node and the bare text
        // "Invalid JSON". That text has no CR LF at its end, so it must not reach ultimaLinea(),
        // which expects one.
        if (c.elementos < 0) {
            EXPECT_TRUE(r.esVacio()) << c.texto;
            EXPECT_EQ(JSON::ErroresJSON(), QStringLiteral("Invalid JSON")) << c.texto;
            continue;
        }
        EXPECT_EQ(ultimaLinea(JSON::ErroresJSON()), c.ultimaLinea) << c.texto;
        // Counts members or elements according to the container found; -1 here would mean neither,
        // which no remaining row expects.
        const int n = r.esObjeto() ? r.objeto()->Count() : r.esArreglo() ? r.arreglo()->Count() : -1;
        EXPECT_EQ(n, c.elementos) << c.texto;
    }
    // The repeated key keeps the first value, and a new parse starts with no errors.
    EXPECT_EQ(JSON::InterpretaJSON(QStringLiteral("{\"a\":1,\"a\":2}"))["a"].numero(), Decimal(1));
    // Parsed only for its effect on the error text, which the repeated key has just filled.
    JSON::InterpretaJSON(QStringLiteral("{}"));
    EXPECT_EQ(JSON::ErroresJSON(), QString());
}

TEST(InterpretaJSON, ProductServiceAnswer)
{
    const Nodo r = JSON::InterpretaJSON(QStringLiteral(R"({
        "data": {
            "description": "Yerba Mate 1 kg",
            "imageLinkToDownload": "https:\/\/img.example\/yerba.png",
            "imageName": "yerba.png",
            "descriptionBrand": "La Ma\u00f1ana",
            "descriptionUnitOfMeasurement": "kg",
            "prices": [
                {"commerce": "Almac\u00e9n 1", "priceDate": "2024-05-01", "isAvailable": true,
                 "availableQuantity": 12, "currentPrice": 3450.75, "url": "https:\/\/a.example\/1"},
                {"commerce": "Almac\u00e9n 2", "priceDate": "2024-05-02", "isAvailable": false,
                 "availableQuantity": 0, "currentPrice": 3399.9, "url": null}
            ]
        },
        "error": null
    })"));
    EXPECT_EQ(JSON::ErroresJSON(), QString());
    const Nodo data = r["data"];
    EXPECT_EQ(data["description"].texto(), QStringLiteral("Yerba Mate 1 kg"));
    EXPECT_EQ(data["imageLinkToDownload"].texto(), QStringLiteral("https://img.example/yerba.png"));
    EXPECT_EQ(data["descriptionBrand"].texto(), QStringLiteral("La Mañana"));
    const Nodo precios = data["prices"];
    // Checked before indexing; the two prices are then precios[1] and precios[2].
    ASSERT_EQ(precios.arreglo()->Count(), 2);
    EXPECT_EQ(precios[1]["commerce"].texto(), QStringLiteral("Almacén 1"));
    EXPECT_TRUE(precios[1]["isAvailable"].booleano());
    EXPECT_EQ(precios[1]["availableQuantity"].numero(), Decimal(12));
    EXPECT_EQ(precios[1]["currentPrice"].numero().textoInvariante(), QStringLiteral("3450.75"));
    // The key is present with a null value, so the node is null and not empty.
    EXPECT_TRUE(precios[2]["url"].esNulo());
    EXPECT_TRUE(r["error"].esNulo());

    const Nodo error =
        JSON::InterpretaJSON(QStringLiteral(R"({"error": {"message": "Producto inexistente"}})"));
    EXPECT_EQ(error["error"]["message"].texto(), QStringLiteral("Producto inexistente"));
    // An answer that carries only an error has no data key, and reading it gives an empty node
    // without failing.
    EXPECT_TRUE(error["data"].esVacio());
}

} // namespace
