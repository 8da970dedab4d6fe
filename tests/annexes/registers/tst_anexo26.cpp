// Annex 26 on a body made by the real scripts: the rows of an account and its
// persons, the row checks, the add that joins an account already in the
// bimester, the delete of the last entry, the copy of the previous bimester and
// the current-account lookup.
#include "annexes/registers/Anexo26.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

using Anexo26::LinhaConta;

namespace {

// Adds a person and returns the new id. The id is read right after the insert on the same
// connection, before another insert can change it. The document shows up again in the lists, as in
// "BETO (22222222222)".
qint64 pessoa(const char* nome, const char* documento)
{
    Banco b = Estado().BancoOrgao;
    b.executa(QStringLiteral(
                  "INSERT INTO Pessoa (numeroDocumentoIdentificador, idTipoDocumentoIdentificador, "
                  "Nome) VALUES (?, 1, ?)"),
              {QString::fromLatin1(documento), QString::fromLatin1(nome)});
    return b.ultimoId();
}

// A row as typed by the user, with its account and entry ids left at their defaults; Inclui fills
// them in.
LinhaConta linha(const char* banco, const char* agencia, const char* conta, qint64 idPessoa,
                 const char* descricao = "MOVIMENTO")
{
    LinhaConta l;
    l.banco = QString::fromLatin1(banco);
    l.agencia = QString::fromLatin1(agencia);
    l.conta = QString::fromLatin1(conta);
    l.descricao = QString::fromLatin1(descricao);
    // The text stands in for a chosen person and is not a real name. With id 0 it stays empty, so
    // text and id agree that nobody was chosen.
    l.responsavel = idPessoa > 0 ? QStringLiteral("X (1)") : QString();
    l.idPessoa = idPessoa;
    return l;
}

} // namespace

// Each test starts from the open bimester 201603 with two new persons, whose ids init keeps in
// m_ana and m_beto. Accounts and entries are separate tables: an account holds bank, number and
// description, and an entry ties one person to it. That is why the tests count both.
class TesteAnexo26 : public QObject, CorpoTeste
{
    Q_OBJECT

    qint64 m_ana = 0;
    qint64 m_beto = 0;

    static qint64 contas(const char* bim)
    {
        return conta(
            QStringLiteral(
                "SELECT COUNT(*) FROM tabAnexo26ContaBancaria WHERE bimestre_referencia = ?"),
            {QString::fromLatin1(bim)});
    }
    // Counts the entries of all bimesters, unlike contas, so an entry left behind anywhere would
    // show.
    static qint64 entradas()
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo26ContaResponsavel"));
    }
    // The row is taken by value: Anexo26::Inclui writes the new ids into this copy, which is
    // returned. A caller must use the result to know idConta and idResponsavel.
    LinhaConta inclui(LinhaConta l, const Bimestre& bim = Bimestre(2016, 3))
    {
        Anexo26::Inclui(banco(), bim, l);
        return l;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    // Runs before every test and every data row, so the counts and the duplicate checks start from
    // empty tables. The persons are made again because Pessoa is among those tables.
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo26ContaBancaria", "tabAnexo26ContaResponsavel", "tabAnexo14_Pagamento",
                 "Pessoa"});
        m_ana = pessoa("ANA", "11111111111");
        m_beto = pessoa("BETO", "22222222222");
    }

    void bancoPeloCodigo_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("banco");
        QTest::newRow("código") << "001"
                                << "001-Banco do Brasil S.A.";
        // What follows the code in the text is dropped, and the name comes from the bank table.
        QTest::newRow("com nome") << "001-qualquer"
                                  << "001-Banco do Brasil S.A.";
        // A leading blank is not trimmed, so the text matches no bank and gives an empty result,
        // as an unknown code does.
        QTest::newRow("brancos") << " 001"
                                 << "";
        QTest::newRow("desconhecido") << "XYZ"
                                      << "";
    }
    void bancoPeloCodigo()
    {
        QFETCH(QString, texto);
        QTEST(Anexo26::BancoDoCodigo(banco(), texto), "banco");
    }

    // The first column names the field that criticas empties. An empty name changes nothing and
    // leaves an exact repeat of the saved row; "pessoa" changes the person, which makes a valid
    // second entry of the same account.
    void criticas_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("sem banco") << "banco" << Anexo26::MsgPreencha;
        QTest::newRow("sem agência") << "agencia" << Anexo26::MsgPreencha;
        QTest::newRow("sem conta") << "conta" << Anexo26::MsgPreencha;
        QTest::newRow("sem descrição") << "descricao" << Anexo26::MsgPreencha;
        QTest::newRow("sem responsável") << "responsavel" << Anexo26::MsgPreencha;
        QTest::newRow("repetida") << "" << Anexo26::MsgDuplicada;
        QTest::newRow("outro responsável") << "pessoa"
                                           << "";
    }
    void criticas()
    {
        QFETCH(QString, campo);
        // This saved row is what the "repetida" case collides with. The row under test has the
        // same values but no ids, as a new one would.
        inclui(linha("001", "1234", "5678-9", m_ana));
        LinhaConta l = linha("001", "1234", "5678-9", m_ana);
        // Blanks alone count as not filled, here and in the description below.
        if (campo == u"banco") l.banco = QStringLiteral("  ");
        if (campo == u"agencia") l.agencia.clear();
        if (campo == u"conta") l.conta.clear();
        if (campo == u"descricao") l.descricao = QStringLiteral(" ");
        // Building the row again with id 0 clears the person's text and id together.
        if (campo == u"responsavel") l = linha("001", "1234", "5678-9", 0);
        if (campo == u"pessoa") l.idPessoa = m_beto;
        // The last argument is true for a row being added; the checks of a saved row in the later
        // tests pass false.
        QTEST(Anexo26::Critica(banco(), Bimestre(2016, 3), l, true), "texto");
    }

    // A second person of an account is a second entry of the same account; its
    // typed description is not stored. Changing that row's person to the first
    // one's is refused; its own description alone is accepted.
    void segundoResponsavel()
    {
        // Both calls return the same idConta with different idResponsavel values: the second finds
        // the account of the first and adds just an entry.
        const LinhaConta a = inclui(linha("001", "1234", "5678-9", m_ana, "PRINCIPAL"));
        const LinhaConta b = inclui(linha("001", "1234", "5678-9", m_beto, "OUTRA"));
        QCOMPARE(b.idConta, a.idConta);
        QVERIFY(b.idResponsavel != a.idResponsavel);
        QCOMPARE(contas("201603"), 1);
        const QList<LinhaConta> l = Anexo26::Lista(banco(), Bimestre(2016, 3));
        QCOMPARE(l.size(), 2);
        // The description belongs to the account, so BETO's row shows "PRINCIPAL" although "OUTRA"
        // was typed with it.
        QCOMPARE(l.at(1).descricao, QStringLiteral("PRINCIPAL"));
        QCOMPARE(l.at(1).responsavel, QStringLiteral("BETO (22222222222)"));
        // The bank was typed as "001"; the list gives it back with the name from the bank table.
        QCOMPARE(l.at(0).banco, QStringLiteral("001-Banco do Brasil S.A."));

        // Only the id changes and the text still says BETO, so the refusal shows that the
        // duplicate check goes by idPessoa.
        LinhaConta muda = l.at(1);
        muda.idPessoa = m_ana;
        QCOMPARE(Anexo26::Critica(banco(), Bimestre(2016, 3), muda, false), Anexo26::MsgDuplicada);
        LinhaConta desc = l.at(1);
        // A saved row must not be taken for a duplicate of itself, or no change to it could be
        // saved.
        QCOMPARE(Anexo26::Critica(banco(), Bimestre(2016, 3), desc, false), QString());
        desc.descricao = QStringLiteral("NOVA");
        Anexo26::Atualiza(banco(), Bimestre(2016, 3), desc);
        // The change was made through the second row and is read from the first, since both show
        // the description of one account.
        QCOMPARE(Anexo26::Lista(banco(), Bimestre(2016, 3)).at(0).descricao,
                 QStringLiteral("NOVA"));
    }

    // The last entry takes its account with it; an account with no entry at all
    // is deleted from its row; an account paid from is kept.
    void exclusao()
    {
        // Two entries on one account: deleting the first leaves the account with one entry, and
        // deleting the second removes the account too.
        const LinhaConta a = inclui(linha("001", "1234", "5678-9", m_ana));
        const LinhaConta b = inclui(linha("001", "1234", "5678-9", m_beto));
        QCOMPARE(Anexo26::Exclui(banco(), a), QString());
        QCOMPARE(contas("201603"), 1);
        QCOMPARE(entradas(), 1);
        QCOMPARE(Anexo26::Exclui(banco(), b), QString());
        QCOMPARE(contas("201603"), 0);
        QCOMPARE(entradas(), 0);

        // Inserted directly, because Inclui would also make an entry. The values are the id,
        // bimester, bank number, agency, account number and description.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (40, '201603', 1, '1', '2', 'D')"));
        const QList<LinhaConta> sem = Anexo26::Lista(banco(), Bimestre(2016, 3));
        QCOMPARE(sem.size(), 1);
        // An idResponsavel of 0 marks a listed account that has no entry, and Exclui then has just
        // the account to delete.
        QCOMPARE(sem.at(0).idResponsavel, 0);
        QCOMPARE(Anexo26::Exclui(banco(), sem.at(0)), QString());
        QCOMPARE(contas("201603"), 0);

        const LinhaConta paga = inclui(linha("001", "1234", "5678-9", m_ana));
        banco().executa(QStringLiteral("INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, "
                                       "Anexo26ContaBancaria_idContaBancaria) VALUES (1, ?)"),
                        {paga.idConta});
        // Exclui reports a refusal through the text it returns, which is empty on success. The two
        // counts below make sure that the entry was not deleted before the payment was found.
        QVERIFY(Anexo26::Exclui(banco(), paga).contains(QStringLiteral("pagamento")));
        QCOMPARE(contas("201603"), 1);
        QCOMPARE(entradas(), 1);
    }

    // An account without an entry gets its first one on the first save, and the
    // next save changes that entry.
    void primeiroResponsavel()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (7, '201603', 1, '1', '2', 'D')"));
        LinhaConta l = Anexo26::Lista(banco(), Bimestre(2016, 3)).at(0);
        // A row without a person fails the check on a change as well, so the first save needs a
        // person chosen.
        QCOMPARE(Anexo26::Critica(banco(), Bimestre(2016, 3), l, false), Anexo26::MsgPreencha);
        l.idPessoa = m_ana;
        l.responsavel = QStringLiteral("ANA (11111111111)");
        // Atualiza writes the id of the new entry back into l. The second call depends on it: with
        // the id still 0 it would add another entry, and entradas() would give 2 and not 1.
        Anexo26::Atualiza(banco(), Bimestre(2016, 3), l);
        QVERIFY(l.idResponsavel > 0);
        l.idPessoa = m_beto;
        Anexo26::Atualiza(banco(), Bimestre(2016, 3), l);
        QCOMPARE(entradas(), 1);
        QCOMPARE(Anexo26::Lista(banco(), Bimestre(2016, 3)).at(0).idPessoa, m_beto);
    }

    // The latest earlier bimester with accounts replaces the open one's, each
    // account once with all its persons, in one transaction.
    void copiaAnterior()
    {
        // With no earlier bimester to copy from, the result has an empty origem.
        QString recusa;
        QVERIFY(Anexo26::CopiaAnterior(banco(), Bimestre(2016, 3), recusa).origem.isEmpty());

        // Bimester 201601 ends up with three account rows for two accounts: 1234/5678-9 with ANA
        // and BETO, its repeat 90 with BETO again, and 91 without a person.
        inclui(linha("001", "1234", "5678-9", m_ana), Bimestre(2016, 1));
        inclui(linha("001", "1234", "5678-9", m_beto), Bimestre(2016, 1));
        // The copy of old made two account rows of one account: they fold into one.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo26ContaBancaria VALUES (90, '201601', 1, '1234', "
                           "'5678-9', 'MOVIMENTO')"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, "
                           "Pessoa_idPessoa, bimestre_referencia) VALUES (90, ?, '201601')"),
            {m_beto});
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (91, '201601', 2, '9', '8', 'SEM')"));
        // Bimester 201602 lies closer to the open one, so it is the first source. Its single
        // account gives the count of 1 below, which also shows that the open bimester's own
        // account is gone.
        inclui(linha("001", "1", "1", m_ana), Bimestre(2016, 2));
        inclui(linha("003", "77", "66", m_beto)); // the open bimester's own, replaced

        const Anexo26::Copia c = Anexo26::CopiaAnterior(banco(), Bimestre(2016, 3), recusa);
        QVERIFY(recusa.isEmpty());
        QCOMPARE(c.origem, QStringLiteral("201602"));
        QCOMPARE(contas("201603"), 1);

        // Its entry stays behind: the next new account does not take it.
        banco().executa(QStringLiteral(
            "DELETE FROM tabAnexo26ContaBancaria WHERE bimestre_referencia = '201602'"));
        // With no accounts left in 201602, the search goes back to 201601. A bimester is chosen by
        // its accounts, not by the entries still there.
        const Anexo26::Copia d = Anexo26::CopiaAnterior(banco(), Bimestre(2016, 3), recusa);
        QCOMPARE(d.origem, QStringLiteral("201601"));
        // Three source rows become two accounts. The list then has three rows: ANA and BETO on the
        // folded account, whose repeated BETO counts once, and the account without a person.
        QCOMPARE(d.contas, 2);
        QCOMPARE(contas("201603"), 2);
        const QList<LinhaConta> l = Anexo26::Lista(banco(), Bimestre(2016, 3));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l.at(0).idConta, l.at(1).idConta);
        QCOMPARE(l.at(0).idPessoa, m_ana);
        QCOMPARE(l.at(1).idPessoa, m_beto);
        QCOMPARE(l.at(2).idPessoa, 0); // the account without a person keeps one entry without
        // Unlike the account in exclusao, which has no entry and lists 0, the copied one has a
        // real entry with no person in it.
        QVERIFY(l.at(2).idResponsavel > 0);
        // No entry of the bimester is left without its account.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo26ContaResponsavel WHERE "
                                      "bimestre_referencia = '201603' AND idAnexo26ContaBancaria "
                                      "NOT IN (SELECT idAnexo26ContaBancaria FROM "
                                      "tabAnexo26ContaBancaria)")),
                 0);

        // Accounts that payments name are not replaced.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, "
                                       "Anexo26ContaBancaria_idContaBancaria) VALUES (1, ?)"),
                        {l.at(0).idConta});
        // The refusal comes back in recusa, not as an exception, so a caller has to look at it.
        // The accounts already in the bimester stay, and the first row keeps its id.
        Anexo26::CopiaAnterior(banco(), Bimestre(2016, 3), recusa);
        QVERIFY(!recusa.isEmpty());
        QCOMPARE(Anexo26::Lista(banco(), Bimestre(2016, 3)).at(0).idConta, l.at(0).idConta);
    }

    // The counts rest on the accounts that consulta adds: "FOLHA" in 201601 and again in 201603,
    // and "OUTRA" in 201603, make the 3 offered without a filter. "FUTURA" is in the later 201604
    // and is left out.
    void consulta_data()
    {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("nomeBanco");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("linhas");
        QTest::newRow("todas, de bimestres anteriores também") << ""
                                                               << ""
                                                               << "" << 3;
        // A filter made of blanks alone counts as no filter.
        QTest::newRow("brancos ignorados") << "   "
                                           << " "
                                           << "" << 3;
        QTest::newRow("descrição") << "FOLHA"
                                   << ""
                                   << "" << 2;
        QTest::newRow("banco") << ""
                               << "Amazônia"
                               << "" << 1;
        // Part of the number is enough: "56" finds 5678-9 in both bimesters but not 99.
        QTest::newRow("conta") << ""
                               << ""
                               << "56" << 2;
        // A blank after real text is kept as part of the filter, so "FOLHA " does not match
        // "FOLHA".
        QTest::newRow("branco final conta") << "FOLHA "
                                            << ""
                                            << "" << 0;
        // The percent sign is looked for as a character. As a LIKE wildcard it would match the
        // three offered descriptions.
        QTest::newRow("curinga literal") << "%"
                                         << ""
                                         << "" << 0;
    }
    void consulta()
    {
        inclui(linha("001", "1234", "5678-9", m_ana, "FOLHA"), Bimestre(2016, 1));
        inclui(linha("001", "1234", "5678-9", m_ana, "FOLHA"));
        inclui(linha("003", "1", "99", m_ana, "OUTRA"));
        inclui(linha("001", "1", "1", m_ana, "FUTURA"), Bimestre(2016, 4));
        // A bank unknown to the bank table is not offered.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (80, '201603', 9999, '1', '2', 'D')"));
        QFETCH(QString, descricao);
        QFETCH(QString, nomeBanco);
        QFETCH(QString, numero);
        const auto l =
            Anexo26::ConsultaContas(banco(), Bimestre(2016, 3), descricao, nomeBanco, numero);
        QTEST(int(l.size()), "linhas");
        // The text joins agency, account and bank name without the bank code. The list must be
        // known not to be empty before its first item is read.
        if (!l.isEmpty() && numero == u"56")
            QCOMPARE(l.at(0).texto(), QStringLiteral("1234/5678-9-Banco do Brasil S.A."));
    }
};

VADU_TESTE_NUCLEO(TesteAnexo26)
#include "tst_anexo26.moc"
