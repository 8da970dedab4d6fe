/*
 * Checks the register of persons: the checks before a save, the save itself, generated numbers for
 * foreigners, filtered lists, removal, re-import and the HTML list. Most tests store rows directly
 * with the helpers, pass data or a filter to a Pessoas function and read the result back with SQL.
 * CriticaGravacao and CriticaExclusao return a refusal with a text and a field to focus, or
 * nothing when the operation may go on to GravaPessoa or ExcluiPessoa. The tests share a program,
 * a session and a message recorder, and each runs in a transaction that cleanup ends without a
 * commit.
 */
#include "config/Pessoas.h"
#include "platform/Banco.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QFile>
#include <QtTest>
#include <memory>
#include <optional>

using namespace Pessoas;

namespace {

// The helpers write through this handle, while many of the functions tested get m_sessao.banco.
// Both have to lead to the same database, or the functions would not see the rows.
Banco banco()
{
    return Estado().BancoOrgao;
}

// The next sequence of a made-up number, over the test's body.
QString proximaSequencia(const QString& prefixo)
{
    // NumeroGerado takes the search for the next sequence as a function, and this one ties it to
    // the test database.
    return PesquisasBanco::ProximoDocumentoPessoa(banco(), prefixo);
}
// The refusal texts part the heading from the reason with a lone carriage return, not a line feed.
const QChar CR = QLatin1Char('\r');

// Writes the row directly, past CriticaGravacao and GravaPessoa, so a test can store numbers and
// names that a save would refuse or change, as well as persons already removed. The id returned is
// that of the row just inserted, so nothing may be inserted in between.
qint64 pessoa(const QString& numero, int tipo, const QString& nome, bool deletado = false,
              bool ordenador = false)
{
    banco().executa(QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                                   "idTipoDocumentoIdentificador, Nome, Deletado, "
                                   "PessoaOrdenador) VALUES (?, ?, ?, ?, ?)"),
                    {numero, tipo, nome, deletado ? 1 : 0, ordenador ? 1 : 0});
    return banco().ultimoId();
}

// The condition becomes part of the SQL text, with its values in p. Without one, all rows count,
// removed persons included.
int quantidade(const QString& onde = QStringLiteral("1 = 1"), const QVariantList& p = {})
{
    return banco().escalar(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE ") + onde, p).toInt();
}

// Runs the command as it was built and keeps its row order, so a comparison checks the sorting
// too. campo counts columns from 0.
QStringList lista(const Comando& c, int campo)
{
    QStringList r;
    for (Consulta q = banco().consulta(c.sql, c.parametros); !q.eof(); q.proximo())
        r << q.texto(campo);
    return r;
}

// Leaves gerado alone; a test that works with a generated number sets it afterwards.
DadosPessoa dados(std::optional<int> tipo, const QString& numero, const QString& nome,
                  bool ordenador = false)
{
    DadosPessoa d;
    d.tipo = tipo;
    d.numero = numero;
    d.nome = nome;
    d.ordenador = ordenador;
    return d;
}

} // namespace

// init and cleanup run around each data row as well as each plain test, so a row finds no persons
// left by the one before.
class TestePessoas : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    // Started by emplace in init and ended by reset in cleanup; it also covers rows that tests add
    // to the annex tables, which init does not empty.
    std::optional<Transacao> m_transacao;
    Sessao m_sessao; // the body the program opened

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
        // Has to follow criaOrgao, since the session describes the body opened there.
        m_sessao = SessaoAtual();
        m_msg = std::make_unique<MensagensGravadas>();
    }
    void cleanupTestCase()
    {
        // Destroyed in the reverse order of creation.
        m_msg.reset();
        m_programa.reset();
    }
    void init()
    {
        // Opened before the deletes, so that they are undone with the rest.
        m_transacao.emplace(banco());
        banco().executa(QStringLiteral("DELETE FROM Pessoa"));
        // The re-import tests insert fixed ids here and count the rows, so leftovers would upset
        // both.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo42ResponsavelAPI"));
        m_msg->limpa();
    }
    void cleanup()
    {
        // Ended before the check, because a failing QVERIFY2 returns and would leave it open.
        m_transacao.reset();
        QVERIFY2(m_msg->caixas.isEmpty(), qPrintable(m_msg->textos().join('\n')));
    }

    // --- Save checks ---

    void criticaGravacao_data()
    {
        // -1 stands for no choice because 0 is a real type, the CPF. The others used here are 1
        // for CNPJ, 2 for a foreign natural person and 3 for a foreign company.
        QTest::addColumn<int>("tipo"); // -1: none chosen
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("ordenador");
        QTest::addColumn<QString>("recusa"); // empty: accepted
        QTest::addColumn<int>("foco");
        // Foco travels as int, so the enum need not be made known to Qt's meta-type system for the
        // data table.
        const int nome = int(Foco::Nome), numero = int(Foco::Numero),
                  ordenador = int(Foco::Ordenador);
        // Two spaces count as an empty name, and three as an empty number further down.
        QTest::newRow("no name") << 0 << "11144477735"
                                 << "  " << false << "O campo 'Nome' não pode estar vazio." << nome;
        QTest::newRow("no type") << -1 << "11144477735"
                                 << "Ana" << false
                                 << "O campo 'Tipo de Documento de Identificação' não pode estar "
                                    "vazio."
                                 << numero;
        QTest::newRow("no number") << 0 << "   "
                                   << "Ana" << false
                                   << "O campo 'Númerdo do Documento de Identificação'  não pode "
                                      "estar vazio."
                                   << numero;
        // The check digits decide. For 111.444.777 with first digit 3 the weighted sum is 204, and
        // 2040 mod 11 is 5, so the number has to end in 35 and 36 is refused.
        QTest::newRow("bad CPF") << 0 << "111.444.777-36"
                                 << "Ana" << false << "Número do CPF é inválido." << numero;
        // Again one digit off: 11222333/0001 has the check digits 81.
        QTest::newRow("bad CNPJ") << 1 << "11222333000182"
                                  << "Empresa" << false << "Número do CNPJ é inválido." << numero;
        // The number is valid, so the refusal comes from the mark alone, and the focus goes to
        // that mark and not to the number.
        QTest::newRow("CNPJ authoriser")
            << 1 << "11222333000181"
            << "Empresa" << true << "Pessoa jurídicas não podem ser marcadas ordenadores."
            << ordenador;
        // Type 2 may not be marked either, and gets the same text as a company.
        QTest::newRow("foreign authoriser")
            << 2 << "PF-00000000001"
            << "John" << true << "Pessoa jurídicas não podem ser marcadas ordenadores."
            << ordenador;
        // From here on the rows are accepted. Their focus of 0 is a filler, as the test returns
        // before comparing it.
        QTest::newRow("CPF with points") << 0 << "111.444.777-35"
                                         << "Ana" << true << "" << 0;
        QTest::newRow("CNPJ") << 1 << "11.222.333/0001-81"
                              << "Empresa" << false << "" << 0;
        // This is no 14-digit CNPJ, yet type 1 accepts it: the check lets this unit's number
        // through as an exception.
        QTest::newRow("permitted unit") << 1 << "010001 00001"
                                        << "Assembleia" << false << "" << 0;
        // For type 3 the form of the number is not checked, so even one without digits passes.
        QTest::newRow("foreign unchecked") << 3 << "PJ-x"
                                           << "Company" << false << "" << 0;
    }
    void criticaGravacao()
    {
        QFETCH(int, tipo);
        QFETCH(QString, numero);
        QFETCH(QString, nome);
        QFETCH(bool, ordenador);
        QFETCH(QString, recusa);
        QFETCH(int, foco);
        const auto r = CriticaGravacao(
            m_sessao.banco,
            dados(tipo < 0 ? std::nullopt : std::optional<int>(tipo), numero, nome, ordenador));
        if (recusa.isEmpty()) {
            // The message may be built even when the check holds, so the condition keeps an empty
            // r from being dereferenced.
            QVERIFY2(!r, r ? qPrintable(r->texto) : "");
            return;
        }
        QVERIFY(r);
        // A refusal is the heading, a carriage return and the reason; the data rows hold the
        // reason alone.
        QCOMPARE(r->texto, QStringLiteral("Impossível gravar: ") + CR + recusa);
        QCOMPARE(int(r->foco), foco);
    }

    // --- Save ---

    void gravaEmMaiusculas()
    {
        // The name is trimmed, put in capitals with its accents, and its apostrophe becomes a
        // grave accent: " joão d'ávila " is stored as JOÃO D`ÁVILA. The number keeps the points it
        // was typed with, and the returned id is that of the new row.
        const qint64 id =
            GravaPessoa(m_sessao.banco, dados(0, QStringLiteral("111.444.777-35"),
                                              QStringLiteral(" joão d'ávila "), true));
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM Pessoa"));
        QCOMPARE(c.quantidade(), 1);
        QCOMPARE(c.inteiro(QStringLiteral("idPessoa")), id);
        QCOMPARE(c.texto(QStringLiteral("numeroDocumentoIdentificador")),
                 QStringLiteral("111.444.777-35"));
        QCOMPARE(c.texto(QStringLiteral("Nome")), QStringLiteral("JOÃO D`ÁVILA"));
        QCOMPARE(c.inteiro(QStringLiteral("idTipoDocumentoIdentificador")), 0);
        QCOMPARE(c.inteiro(QStringLiteral("Deletado")), 0);
        QVERIFY(c.simNao(QStringLiteral("PessoaOrdenador")));
    }

    // Two numbers are the same when they agree apart from punctuation and letter case, whichever
    // of them is the stored one.
    void mesmoNumeroEUmaPessoa_data()
    {
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QString>("digitado");
        QTest::newRow("same text") << "11144477735"
                                   << "11144477735";
        QTest::newRow("CPF with points") << "11144477735"
                                         << "111.444.777-35";
        QTest::newRow("CPF stored with points") << "111.444.777-35"
                                                << "11144477735";
        QTest::newRow("CNPJ") << "11222333000181"
                              << "11.222.333/0001-81";
        QTest::newRow("foreign, other case") << "PF-00000000003"
                                             << "pf-00000000003";
    }
    void mesmoNumeroEUmaPessoa()
    {
        QFETCH(QString, guardado);
        QFETCH(QString, digitado);
        // Stored as removed, marked as authoriser and with type 0, so that the save has something
        // to change in each of these fields.
        const qint64 id = pessoa(guardado, 0, QStringLiteral("ANTIGO"), true, true);
        QCOMPARE(GravaPessoa(m_sessao.banco, dados(1, digitado, QStringLiteral("novo nome"))), id);
        // The returned id and the count of 1 together show that the stored row was updated and no
        // second one added.
        QCOMPARE(quantidade(), 1);
        const Consulta c = banco().consulta(QStringLiteral("SELECT * FROM Pessoa"));
        // The number keeps its stored form; the one typed serves to find the person and does not
        // replace it.
        QCOMPARE(c.texto(QStringLiteral("numeroDocumentoIdentificador")), guardado);
        QCOMPARE(c.texto(QStringLiteral("Nome")), QStringLiteral("NOVO NOME"));
        QCOMPARE(c.inteiro(QStringLiteral("idTipoDocumentoIdentificador")), 1);
        // A removed person comes back.
        QCOMPARE(c.inteiro(QStringLiteral("Deletado")), 0);
        // The mark follows the data saved, which leave it off, and does not survive from the old
        // row.
        QVERIFY(!c.simNao(QStringLiteral("PessoaOrdenador")));
    }

    // The counterpart of the test above: the match must not be so wide that another CPF overwrites
    // a stored person.
    void outroNumeroEOutraPessoa()
    {
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("A"));
        GravaPessoa(m_sessao.banco, dados(0, QStringLiteral("52998224725"), QStringLiteral("B")));
        QCOMPARE(quantidade(), 2);
    }

    // --- Foreign numbers ---

    void numerosGerados()
    {
        // With no persons stored the sequence starts at 1, padded to 11 digits after the prefix.
        QCOMPARE(NumeroGerado(PessoaFisicaEstrangeira, proximaSequencia),
                 QStringLiteral("PF-00000000001"));
        QCOMPARE(NumeroGerado(PessoaJuridicaEstrangeira, proximaSequencia),
                 QStringLiteral("PJ-00000000001"));
        // A CPF is issued elsewhere and cannot be made up, so the result is empty.
        QCOMPARE(NumeroGerado(CPF, proximaSequencia), QString());
        // A removed person still holds a number. The highest PF sequence is 7, not 2, so the next
        // is 8; PJ counts apart, from 10 to 11.
        pessoa(QStringLiteral("PF-00000000007"), 2, QStringLiteral("REMOVIDO"), true);
        pessoa(QStringLiteral("PF-00000000002"), 2, QStringLiteral("OUTRO"));
        pessoa(QStringLiteral("PJ-00000000010"), 3, QStringLiteral("EMPRESA"));
        QCOMPARE(NumeroGerado(PessoaFisicaEstrangeira, proximaSequencia),
                 QStringLiteral("PF-00000000008"));
        QCOMPARE(NumeroGerado(PessoaJuridicaEstrangeira, proximaSequencia),
                 QStringLiteral("PJ-00000000011"));
        // Numbers of the prefix as an import keeps them count by their sequence's
        // value, whatever punctuation stands before it; one without a sequence does not count.
        pessoa(QStringLiteral("PF-12"), 2, QStringLiteral("IMPORTADO"));
        // PF-12 counts as 12 and beats 7, so the next is 13, and PF-ABC adds nothing. PJ9, without
        // a dash, counts as 9, below the stored 10, so PJ stays at 11.
        pessoa(QStringLiteral("PF-ABC"), 2, QStringLiteral("SEM NUMERO"));
        pessoa(QStringLiteral("PJ9"), 3, QStringLiteral("SEM TRACO"));
        QCOMPARE(NumeroGerado(PessoaFisicaEstrangeira, proximaSequencia),
                 QStringLiteral("PF-00000000013"));
        QCOMPARE(NumeroGerado(PessoaJuridicaEstrangeira, proximaSequencia),
                 QStringLiteral("PJ-00000000011"));
    }

    // A stored foreign number with other punctuation is the same number to the save,
    // and so to the number made next: the new person is saved at the first try.
    void numeroGeradoLivreDeOutraPontuacao_data()
    {
        QTest::addColumn<QString>("guardado");
        // Each spelling holds sequence 9 once its punctuation is set aside, even
        // PF-000.000.000-09. The text serves both as row name and as stored number.
        for (const char* n : {"PF.00000000009", "PF/00000000009", "PF--00000000009",
                              " PF-00000000009", "pf-00000000009", "PF-000.000.000-09"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void numeroGeradoLivreDeOutraPontuacao()
    {
        QFETCH(QString, guardado);
        pessoa(guardado, PessoaFisicaEstrangeira, QStringLiteral("IMPORTADO"));
        // The number is made after the stored one is in place, so it has to step past 9 to 10. Had
        // the search missed the other spelling, it would have given out a number already taken.
        DadosPessoa d =
            dados(PessoaFisicaEstrangeira, NumeroGerado(PessoaFisicaEstrangeira, proximaSequencia),
                  QStringLiteral("NOVO"));
        QCOMPARE(d.numero, QStringLiteral("PF-00000000010"));
        // gerado tells the check and the save that the person is new, so that meeting a stored
        // number is an error and not a correction.
        d.gerado = true;
        QVERIFY(!CriticaGravacao(m_sessao.banco, d));
        GravaPessoa(m_sessao.banco, d);
        // Two rows mean that the new person was added and IMPORTADO was not overwritten.
        QCOMPARE(quantidade(), 2);
    }

    // A made-up number that another person holds adds no one and changes no one.
    void numeroGeradoEmUso()
    {
        // Takes the place of someone who saved the same generated number a moment earlier.
        pessoa(QStringLiteral("PF-00000000001"), 2, QStringLiteral("MARIE"));
        DadosPessoa d = dados(2, QStringLiteral("PF-00000000001"), QStringLiteral("JOHN"));
        d.gerado = true;
        const auto r = CriticaGravacao(m_sessao.banco, d);
        QVERIFY(r);
        QCOMPARE(r->foco, Foco::Numero);
        // The save refuses by itself too, so a caller that skipped CriticaGravacao, or was
        // overtaken after it, cannot overwrite MARIE.
        QVERIFY_THROWS_EXCEPTION(Erro, GravaPessoa(m_sessao.banco, d));
        QCOMPARE(lista({QStringLiteral("SELECT Nome FROM Pessoa"), {}}, 0), QStringList{"MARIE"});
        d.gerado = false; // typed or shown: the person of that number is corrected
        QVERIFY(!CriticaGravacao(m_sessao.banco, d));
        GravaPessoa(m_sessao.banco, d);
        // The same number and name as before, now with gerado off: the save updates the row it
        // refused to touch, and there is still one person.
        QCOMPARE(lista({QStringLiteral("SELECT Nome FROM Pessoa"), {}}, 0), QStringList{"JOHN"});
    }

    // --- Lists ---

    void listaDoCadastro()
    {
        // Put in out of alphabetical order, so the sorting by name has to come from the query.
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("CARLOS"), false, true);
        pessoa(QStringLiteral("11222333000181"), 1, QStringLiteral("ALFA LTDA"));
        pessoa(QStringLiteral("PF-00000000001"), 2, QStringLiteral("BOB"), true);
        pessoa(QStringLiteral("PJ-00000000001"), 3, QStringLiteral("DELTA INC"));
        Filtro ativas;
        ativas.somenteAtivas = true;
        // Column 1 is the type's label, 2 the name, 3 the type's code and 5 the authoriser mark.
        // In name order ALFA, CARLOS, DELTA the codes are therefore 1, 0, 3. BOB is removed and
        // left out.
        const Comando c = ConsultaCadastro(ativas);
        QCOMPARE(lista(c, 2), (QStringList{"ALFA LTDA", "CARLOS", "DELTA INC"}));
        QCOMPARE(lista(c, 1), (QStringList{"CNPJ", "CPF", "Pessoa Jurídica Estrangeira"}));
        QCOMPARE(lista(c, 3), (QStringList{"1", "0", "3"}));
        QCOMPARE(lista(c, 5), (QStringList{"0", "1", "0"}));
        // An empty filter does not restrict the list, so the removed BOB makes it four.
        QCOMPARE(lista(ConsultaCadastro({}), 2).size(), 4);
        Filtro f;
        // The one person of this type is BOB, who is found although removed, because somenteAtivas
        // is not set.
        f.tipo = 2;
        QCOMPARE(lista(ConsultaCadastro(f), 1), QStringList{"Pessoa Física Estrangeira"});
        Filtro o;
        o.ordenador = true;
        QCOMPARE(lista(ConsultaCadastro(o), 2), QStringList{"CARLOS"});
    }

    void filtros_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("achados");
        // The text may stand anywhere in the number: 4447 lies in the middle of 11144477735.
        QTest::newRow("part of the number") << "4447"
                                            << "" << QStringList{"JOSÉ D`ÁVILA"};
        // The typed apostrophe has to become the grave accent that stored names have, or d'áv
        // would not find D`ÁVILA.
        QTest::newRow("name with apostrophe") << ""
                                              << "d'áv" << QStringList{"JOSÉ D`ÁVILA"};
        // Accented letters have to match across case as well, which SQLite's own LIKE does for
        // plain ASCII letters alone.
        QTest::newRow("accented in lower case") << ""
                                                << "josé" << QStringList{"JOSÉ D`ÁVILA"};
        QTest::newRow("trimmed name") << ""
                                      << "  maria " << QStringList{"MARIA 50%"};
        QTest::newRow("typed wildcard is a character") << ""
                                                       << "50%" << QStringList{"MARIA 50%"};
        // As a LIKE wildcard, A_ would match the AR in MARIA. The empty result shows that the
        // underscore is searched for as itself.
        QTest::newRow("underscore too") << ""
                                        << "A_" << QStringList{};
        // Number and name must both match. 111 belongs to JOSÉ, so together with maria the next
        // row finds no one.
        QTest::newRow("both") << "529"
                              << "maria" << QStringList{"MARIA 50%"};
        QTest::newRow("both, no match") << "111"
                                        << "maria" << QStringList{};
    }
    void filtros()
    {
        QFETCH(QString, numero);
        QFETCH(QString, nome);
        QFETCH(QStringList, achados);
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("JOSÉ D`ÁVILA"));
        pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("MARIA 50%"));
        Filtro f;
        f.numero = numero;
        f.nome = nome;
        // The two queries have to agree on one filter, though the name is column 2 in the first
        // and column 1 in the second. A field left empty does not restrict.
        QCOMPARE(lista(ConsultaCadastro(f), 2), achados);
        QCOMPARE(lista(ConsultaLocalizacao(f), 1), achados);
    }

    void limiteDeLinhas()
    {
        // Every fifth person is removed, 300 of 1500, which leaves 1200 active, more than the
        // limit. The padded numbers make alphabetical order the same as numeric order.
        for (int i = 0; i < 1500; ++i)
            pessoa(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')), 0,
                   QStringLiteral("PESSOA %1").arg(i, 4, 10, QLatin1Char('0')), i % 5 == 0);
        Filtro f;
        f.somenteAtivas = true;
        f.limite = LimiteLista;
        const QStringList nomes = lista(ConsultaCadastro(f), 2);
        // A full 1000 shows that removed persons are left out before the limit applies; cutting
        // first would leave 800.
        QCOMPARE(nomes.size(), 1000);
        // PESSOA 0000 is one of those removed, since 0 is a multiple of 5, so the list starts at
        // 0001.
        QCOMPARE(nomes.first(), QStringLiteral("PESSOA 0001"));
        QStringList ordenados = nomes;
        std::sort(ordenados.begin(), ordenados.end());
        QCOMPARE(nomes, ordenados);
        // Without a limit or somenteAtivas, "pessoa 1" finds PESSOA 1000 to 1499, 500 in all,
        // removed ones included. The padded names below 1000 have a 0 in that place.
        Filtro busca;
        busca.nome = QStringLiteral("pessoa 1");
        QCOMPARE(lista(ConsultaCadastro(busca), 2).size(), 500);
    }

    void listagemDaSelecao()
    {
        const qint64 a = pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("ANA"));
        const qint64 b = pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("BRUNO"));
        pessoa(QStringLiteral("11222333000181"), 1, QStringLiteral("CASA LTDA"));
        // The start dates run against the alphabet, so the managers' order cannot be mistaken for
        // one by name.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelGestor "
                                       "(IdResponsavelGestor, dataInicio) VALUES (?, "
                                       "'2015-01-01'), (?, '2016-01-01')"),
                        {a, b});
        QCOMPARE(lista(ConsultaListagemPessoas(), 1), (QStringList{"ANA", "BRUNO", "CASA LTDA"}));
        // The latest start comes first: BRUNO from 2016, then ANA from 2015. Column 2 holds the
        // person's id.
        QCOMPARE(lista(ConsultaListagemGestores(), 1), (QStringList{"BRUNO", "ANA"}));
        QCOMPARE(lista(ConsultaListagemGestores(), 2),
                 (QStringList{QString::number(b), QString::number(a)}));
        // The flags choose the field, name first and number second. The text is trimmed before the
        // search, so " an " finds ANA.
        QCOMPARE(lista(ConsultaListagemFiltro(QStringLiteral(" an "), true, false), 1),
                 QStringList{"ANA"});
        QCOMPARE(lista(ConsultaListagemFiltro(QStringLiteral("1122"), false, true), 1),
                 QStringList{"CASA LTDA"});
        // The same digits that found CASA LTDA by number find no one when the name is the field
        // chosen.
        QCOMPARE(lista(ConsultaListagemFiltro(QStringLiteral("1122"), true, false), 1),
                 QStringList{});
        // With no field chosen, either one.
        QCOMPARE(lista(ConsultaListagemFiltro(QStringLiteral("a"), false, false), 1),
                 (QStringList{"ANA", "CASA LTDA"}));
        // The 5 occurs in the numbers of ANA and BRUNO but not in 11222333000181, and no name has
        // it.
        QCOMPARE(lista(ConsultaListagemFiltro(QStringLiteral("5"), false, false), 1),
                 (QStringList{"ANA", "BRUNO"}));
    }

    // --- Removal ---

    void criticaExclusao()
    {
        // The blank number is checked first and refused even with a valid id.
        const qint64 id = pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("ANA"));
        auto r = CriticaExclusao(m_sessao.banco, QStringLiteral("  "), id);
        QVERIFY(r);
        QCOMPARE(r->texto, QStringLiteral("Impossível Excluir: ") + CR +
                               QStringLiteral("O campo 'Númerdo do Documento de Identificação  "
                                              "não pode estar vazio."));
        QCOMPARE(r->foco, Foco::Numero);
        // Whether the person exists is judged by the id: the number is ANA's, but no row has id +
        // 1.
        r = CriticaExclusao(m_sessao.banco, QStringLiteral("11144477735"), id + 1);
        QVERIFY(r);
        QCOMPARE(r->texto, QStringLiteral("Impossível Excluir: ") + CR +
                               QStringLiteral(" Pessoa não está cadastrada."));
        QCOMPARE(r->foco, Foco::Nome);
        QVERIFY(!CriticaExclusao(m_sessao.banco, QStringLiteral("11144477735"), id));
        // Removal sets Deletado and keeps the row, so the person can come back through a later
        // save of the same number.
        ExcluiPessoa(m_sessao.banco, id);
        QCOMPARE(quantidade(QStringLiteral("Deletado = 1")), 1);
    }

    // Each row names a column that can hold a person's id. PessoaReferenciada, the removal check
    // and the clean-up all have to look there, or a person still in use could be lost.
    void referencias_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::newRow("13") << "tabAnexo13Contratos"
                            << "Pessoa_idPessoa";
        QTest::newRow("14 ordering") << "tabAnexo14Movimento"
                                     << "Pessoa_idPessoa_Ordenador";
        QTest::newRow("14 creditor") << "tabAnexo14Movimento"
                                     << "Pessoa_idPessoa_credor";
        QTest::newRow("liquidation creditor") << "tabAnexo14_Liquidacao"
                                              << "Pessoa_idPessoa_Credor";
        QTest::newRow("liquidation responsible") << "tabAnexo14_Liquidacao"
                                                 << "Pessoa_idPessoa_responsavel";
        QTest::newRow("payment") << "tabAnexo14_Pagamento"
                                 << "Pessoa_idPessoa_credor";
        QTest::newRow("15") << "tabAnexo15_MovimentoConsorcioPublico"
                            << "Pessoa_idPessoa";
        // The consortium a member's rows of the statement belong to.
        QTest::newRow("15 consórcio") << "tabAnexo15Movimento"
                                      << "Anexo15_MovimentoConsorcioPubico_Pessoa_idPessoa";
        QTest::newRow("26") << "tabAnexo26ContaResponsavel"
                            << "Pessoa_idPessoa";
    }
    void referencias()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        // Marked as removed on purpose: if the clean-up keeps this person, it is for the reference
        // and not for being active.
        const qint64 usada =
            pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("USADA"), true);
        const qint64 livre = pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("LIVRE"));
        pessoa(QStringLiteral("PF-00000000001"), 2, QStringLiteral("REMOVIDA"), true);
        // The table and column come from the data row and cannot be bound. The row sets nothing
        // but the reference, so the other columns have to do without a value.
        banco().executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabela, coluna),
                        {usada});
        QVERIFY(PessoaReferenciada(m_sessao.banco, usada));
        QVERIFY(!PessoaReferenciada(m_sessao.banco, livre));
        const auto r = CriticaExclusao(m_sessao.banco, QStringLiteral("11144477735"), usada);
        QVERIFY(r);
        QCOMPARE(r->texto, QStringLiteral("Impossível Excluir: ") + CR +
                               QStringLiteral("A pessoa consta de registros dos anexos e não pode "
                                              "ser excluída."));
        // The clean-up keeps the persons in use, removed or not, and no other.
        QCOMPARE(LimpaPessoas(m_sessao.banco, Limpeza::Reimportacao), 2);
        // The 2 deleted are LIVRE, active but not in use, and REMOVIDA. For a re-import, being
        // active does not protect a person; being referenced does.
        QCOMPARE(lista({QStringLiteral("SELECT Nome FROM Pessoa"), {}}, 0), QStringList{"USADA"});
    }

    // --- Re-import ---

    void reimportacaoConcluida()
    {
        // Both persons are active, and the contract inserted next makes USADA the one that has to
        // survive the clean-up.
        const qint64 usada = pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("USADA"));
        const qint64 livre = pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("LIVRE"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo13Contratos (Pessoa_idPessoa) VALUES (?)"),
            {usada});
        // A link in this table does not count as use: LIVRE has one and is deleted all the same.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelAPI (id, idPessoa) "
                                       "VALUES (1, ?), (2, ?)"),
                        {usada, livre});
        QString orgao;
        // Starts at a value no count can give, so a refresh that was not called fails the
        // comparison below.
        int vinculos = -1;
        // Works on a copy, because m_sessao is shared and a changed pastaDados would reach the
        // other tests.
        Sessao s = m_sessao;
        s.pastaDados = QStringLiteral("PMTESTE");
        // The refresh is handed in as a function. It gets the name of the data folder and returns
        // an error text, or nothing on success. It runs after the clean-up, so the links counted
        // inside it show the state it starts from.
        QVERIFY(ReimportaDados(s, [&](const QString& o) {
            orgao = o;
            vinculos = banco()
                           .escalar(QStringLiteral("SELECT COUNT(*) FROM tabAnexo42ResponsavelAPI"))
                           .toInt();
            pessoa(QStringLiteral("39053344705"), 0, QStringLiteral("DO TRIBUNAL"));
            return std::optional<QString>();
        }));
        // The links of persons that are gone were cleared before the refresh.
        QCOMPARE(vinculos, 1);
        QCOMPARE(orgao, QStringLiteral("PMTESTE"));
        // DO TRIBUNAL, added by the refresh, is in use nowhere yet and still there: the clean-up
        // does not run again afterwards.
        QCOMPARE(lista({QStringLiteral("SELECT Nome FROM Pessoa ORDER BY Nome"), {}}, 0),
                 (QStringList{"DO TRIBUNAL", "USADA"}));
    }

    void reimportacaoQueFalhaNadaExclui()
    {
        pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("LIVRE"));
        // A link to person 999, who does not exist, is one that the re-import clears, so finding
        // it again afterwards proves that the clearing was undone.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelAPI (id, idPessoa) "
                                       "VALUES (1, 999)"));
        // The refresh adds a person and then reports an error. False comes back, METADE is gone
        // and LIVRE, deleted by the clean-up, is back. The test's own transaction is still open
        // around the call, so the undoing has to stop where ReimportaDados began.
        QVERIFY(!ReimportaDados(m_sessao, [](const QString&) {
            pessoa(QStringLiteral("39053344705"), 0, QStringLiteral("METADE"));
            return std::optional<QString>(QStringLiteral("Anexo 42: falhou"));
        }));
        QCOMPARE(lista({QStringLiteral("SELECT Nome FROM Pessoa"), {}}, 0), QStringList{"LIVRE"});
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT COUNT(*) FROM tabAnexo42ResponsavelAPI"))
                     .toInt(),
                 1);
        // An exception from the refresh reaches the caller instead of becoming false, and the data
        // are restored just the same.
        QVERIFY_THROWS_EXCEPTION(
            Erro, ReimportaDados(m_sessao, [](const QString&) -> std::optional<QString> {
                throw Erro(QStringLiteral("falhou"));
            }));
        QCOMPARE(quantidade(), 1);
    }

    // --- HTML list ---

    void relatorioVazio()
    {
        // The one person stored is removed, so the list has to count as empty.
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("REMOVIDA"), true);
        const QStringList l = LinhasRelatorio(m_sessao.banco);
        QVERIFY(l.first().contains(QStringLiteral("Rela&ccedil;&atilde;o de Pessoas Cadastradas "
                                                  "-  VADU Coleta")));
        QVERIFY(l.contains(QStringLiteral("<td class=\"vazio\" colspan=\"19\">N&atilde;o "
                                          "h&aacute; registros dispon&iacute;veis</td>")));
        // Without persons the line with the total is left out, but the table and the page are
        // still closed properly.
        QVERIFY(!l.join(QString()).contains(QStringLiteral("Quantidade de Pessoas")));
        QCOMPARE(l.mid(l.size() - 2), (QStringList{"</table>", "</body></html>"}));
    }

    void relatorioComPessoas()
    {
        // Put in with the foreigner first. The list gives the CPF, then the CNPJ, then the
        // foreigner, which is neither the order of insertion nor that of the names.
        pessoa(QStringLiteral("PF-00000000001"), 2, QStringLiteral("JOHN"));
        pessoa(QStringLiteral("11144477735"), 0, QStringLiteral("JOSÉ"), false, true);
        pessoa(QStringLiteral("11222333000181"), 1, QStringLiteral("EMPRESA"));
        pessoa(QStringLiteral("52998224725"), 0, QStringLiteral("REMOVIDA"), true);
        const QStringList l = LinhasRelatorio(m_sessao.banco);
        // indexOf looks for a whole line equal to the marker, and the row starts on the line after
        // it. A missing marker gives -1, so the comparison would start at the top of the page and
        // fail.
        const int primeira = l.indexOf(QStringLiteral("</thead></tbody>")) + 1;
        // One person takes 15 lines: the row's tags, a running number, and four cells whose
        // opening tag, text and closing tag stand on separate lines.
        QCOMPARE(l.mid(primeira, 15),
                 (QStringList{"<tr>", "<td>1</td>", "<td>", "11144477735", "</td>", "<td>", "CPF",
                              "</td>", "<td>", "JOS&Eacute;", "</td>", "<td>", "Sim", "</td>",
                              "</tr>"}));
        // Joined with line feeds, so that one search text can span several lines of the page.
        const QString tudo = l.join(QLatin1Char('\n'));
        QVERIFY(tudo.contains(QStringLiteral("<td>2</td>\n<td>\n11222333000181\n</td>\n<td>\n"
                                             "CNPJ\n</td>\n<td>\nEMPRESA\n</td>\n<td>\n"
                                             "N&atilde;o\n</td>")));
        // Foreign persons have an empty type cell.
        QVERIFY(tudo.contains(QStringLiteral("PF-00000000001\n</td>\n<td>\n\n</td>")));
        QVERIFY(!tudo.contains(QStringLiteral("REMOVIDA")));
        // The total is 3 of the 4 stored, in step with the removed person missing from the rows.
        QVERIFY(tudo.contains(QStringLiteral("<strong>Quantidade de Pessoas: 3\n") +
                              QStringLiteral("&nbsp;").repeated(8) +
                              QStringLiteral("\n         </strong></td>\n</tr></tfoot>")));
        // The report is written to disk, and the path returned has to be the one that
        // CaminhoRelatorio gives to other callers.
        const QString caminho = GravaRelatorio(m_sessao.banco);
        QCOMPARE(caminho, CaminhoRelatorio());
        QVERIFY(caminho.endsWith(QStringLiteral("/RelatoriosGerados/RelatorioPessoa.htm")));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Accented letters are written as entities, so the name reads correctly whatever encoding
        // the browser assumes.
        QVERIFY(QString::fromUtf8(f.readAll()).contains(QStringLiteral("JOS&Eacute;")));
    }

    // A name brought by a persons file reaches the page the browser opens as text, never as markup.
    void relatorioEscapaNomes()
    {
        // Stored directly, so the name reaches the report in mixed case and with plain
        // apostrophes, neither of which GravaPessoa would have kept.
        pessoa(QStringLiteral("11144477735"), 0,
               QStringLiteral(
                   "<script>alert('xss')</script><img src=x onerror=alert(1)>JOSÉ & \"FILHOS\""));
        const QString tudo = LinhasRelatorio(m_sessao.banco).join(QLatin1Char('\n'));
        QVERIFY(!tudo.contains(QStringLiteral("<script")));
        QVERIFY(!tudo.contains(QStringLiteral("<img")));
        // The characters <, >, & and the double quote turn into entities, while the apostrophe
        // stays. The ampersand has to be replaced before the others, or the &lt; made from < would
        // itself become &amp;lt;.
        QVERIFY(tudo.contains(
            QStringLiteral("<td>\n&lt;script&gt;alert('xss')&lt;/script&gt;&lt;img src=x "
                           "onerror=alert(1)&gt;JOS&Eacute; &amp; &quot;FILHOS&quot;\n</td>")));
    }
};

// The class is declared in this .cpp file, so its moc output has to be included below, where the
// class is already known.
VADU_TESTE_NUCLEO(TestePessoas)
#include "tst_pessoas.moc"
