/*
 * Keeps the bank accounts of a bimester and the entries that link each account to a person.
 * Account and entry are separate tables, so one grid row may touch both: adding a row can join an
 * existing account, and deleting one removes the account when no other entry is left. Functions
 * that write several statements open a transaction, and Inclui and Atualiza copy new ids into the
 * caller's row after it is confirmed. Deleting an account and copying an earlier bimester over the
 * current one first ask whether Annex 14 payments name the accounts concerned.
 */
#include "Anexo26.h"

#include "annexes/frames/Movimento.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"

using Descricao26::Sql;

namespace Anexo26 {

namespace {

// Ids of 0 or less mean "none" in the rows, while the database keeps a null; the null is typed as
// an integer so that it binds like the ids do.
QVariant idOuNulo(qint64 id)
{
    return id > 0 ? QVariant(id) : QVariant(QMetaType(QMetaType::LongLong));
}

// The cut comes before the trim, so leading blanks count among the three characters: "001-Nome"
// and "001" both give "001", but " 001" gives "00".
QString codigoBanco(const QString& texto)
{
    return texto.left(3).trimmed();
}

// Above the ids that entries name too: an entry left behind by a deleted account
// must not pass to the next new one.
qint64 proximaConta(const Banco& b)
{
    // Each inner MAX is null on an empty table, and the outer two-argument MAX would then be null
    // as well, hence the COALESCE. With accounts up to 7 and entries naming up to 9 the answer is
    // 10; with both tables empty it is 1.
    return b
        .escalar(Sql("SELECT MAX(COALESCE((SELECT MAX({IdConta}) FROM {TabelaConta}), 0), "
                     "COALESCE((SELECT MAX({IdConta}) FROM {TabelaResponsavel}), 0)) + 1"))
        .toLongLong();
}

// Opens no transaction of its own: its callers hold one. The id must be read right after the
// INSERT, before another one replaces it.
qint64 insereEntrada(const Banco& b, qint64 idConta, qint64 idPessoa, const Bimestre& bimestre)
{
    b.executa(
        Sql("INSERT INTO {TabelaResponsavel} ({IdConta}, {IdPessoa}, {Periodo}) VALUES (?, ?, ?)"),
        {idConta, idOuNulo(idPessoa), bimestre.chave()});
    return b.ultimoId();
}

// Payments of Annex 14 that name the account.
qint64 pagamentos(const Banco& b, qint64 idConta)
{
    return b
        .escalar(Sql("SELECT COUNT(*) FROM {TabelaPagamento} WHERE {ContaPagamento} = ?"),
                 {idConta})
        .toLongLong();
}

QString recusaPagamentos(qint64 n)
{
    return QStringLiteral("A conta não pode ser excluída: %1 pagamento(s) do Anexo 14 a utilizam.")
        .arg(n);
}

} // namespace

QList<LinhaConta> Lista(const Banco& b, const Bimestre& bimestre)
{
    // Left joins keep an account that has no entry, no person or an unknown bank. Joining text
    // with a null gives null, so the bank or person label is then missing as a whole, and ids that
    // are missing come out as 0. The period tested is the account's, not the entry's.
    Consulta c = b.consulta(Sql("SELECT c.{IdConta}, c.{Periodo}, k.CodFebraban || '-' || k.nome "
                                "AS banco, c.{Agencia}, "
                                "c.{Conta}, c.{Descricao}, p.Nome || ' (' || "
                                "p.numeroDocumentoIdentificador || ')' AS pessoa, "
                                "r.{IdResponsavel}, r.{IdPessoa} FROM {TabelaConta} c "
                                "LEFT JOIN Banco k ON k.idBanco = c.{IdBanco} "
                                "LEFT JOIN {TabelaResponsavel} r ON r.{IdConta} = c.{IdConta} "
                                "LEFT JOIN Pessoa p ON p.idPessoa = r.{IdPessoa} "
                                "WHERE c.{Periodo} = ? ORDER BY c.{IdConta}, r.{IdResponsavel}"),
                            {bimestre.chave()});
    QList<LinhaConta> r;
    for (; !c.eof(); c.proximo())
        r.append({.idConta = c.inteiro(0),
                  .bimestre = c.texto(1),
                  .banco = c.texto(2),
                  .agencia = c.texto(3),
                  .conta = c.texto(4),
                  .descricao = c.texto(5),
                  .responsavel = c.texto(6),
                  .idResponsavel = c.inteiro(7),
                  .idPessoa = c.inteiro(8)});
    return r;
}

QString BancoDoCodigo(const Banco& b, const QString& texto)
{
    const QVariant v =
        b.escalar(QStringLiteral(
                      "SELECT CodFebraban || '-' || nome FROM Banco WHERE CodFebraban = ? LIMIT 1"),
                  {codigoBanco(texto)});
    return v.isNull() ? QString() : v.toString();
}

qint64 IdBancoDoTexto(const Banco& b, const QString& texto)
{
    // A code that matches no bank gives a null, which becomes 0; Critica relies on that 0 to
    // refuse the row.
    return b
        .escalar(QStringLiteral("SELECT idBanco FROM Banco WHERE CodFebraban = ? LIMIT 1"),
                 {codigoBanco(texto)})
        .toLongLong();
}

bool VerificaChave(const Banco& b, const Bimestre& bimestre, const LinhaConta& l)
{
    // The row's own entry is excluded, so saving a row unchanged does not collide with itself. A
    // new row carries entry 0, which excludes nothing. Agency and number are compared exactly as
    // written in the row.
    return !b.escalar(
                 Sql("SELECT 1 FROM {TabelaConta} c JOIN {TabelaResponsavel} r ON r.{IdConta} = "
                     "c.{IdConta} WHERE c.{Periodo} = ? AND c.{IdBanco} = ? AND c.{Agencia} = ? "
                     "AND "
                     "c.{Conta} = ? AND r.{IdPessoa} = ? AND r.{IdResponsavel} <> ? LIMIT 1"),
                 {bimestre.chave(), IdBancoDoTexto(b, l.banco), l.agencia, l.conta, l.idPessoa,
                  l.idResponsavel})
                .isNull();
}

QString Critica(const Banco& b, const Bimestre& bimestre, const LinhaConta& l, bool nova)
{
    for (const QString* t : {&l.banco, &l.agencia, &l.conta, &l.descricao, &l.responsavel})
        if (t->trimmed().isEmpty()) return MsgPreencha;
    // A person's cell is never typed: a row without the person's id has none.
    if (l.idPessoa <= 0) return MsgPreencha;
    // The bank is looked up for a new row alone, since Atualiza writes just the person and the
    // description. It comes before the duplicate test, which needs a bank id to compare.
    if (nova && IdBancoDoTexto(b, l.banco) == 0) return MsgBancoInvalido;
    if (VerificaChave(b, bimestre, l)) return MsgDuplicada;
    return {};
}

// Should the bimester hold the same account twice, the lowest id wins, so repeated calls settle on
// the same one. Null, not 0, tells the caller that there is none.
QVariant ContaDoBimestre(const Banco& b, const Bimestre& bimestre, const LinhaConta& l)
{
    return b.escalar(
        Sql("SELECT {IdConta} FROM {TabelaConta} WHERE {Periodo} = ? AND {IdBanco} = ? AND "
            "{Agencia} = ? AND {Conta} = ? ORDER BY {IdConta} LIMIT 1"),
        {bimestre.chave(), IdBancoDoTexto(b, l.banco), l.agencia, l.conta});
}

// Expects a row that Critica accepted: an unknown bank would reach the INSERT as id 0, and a
// second entry for the same person is not looked for here.
void Inclui(const Banco& b, const Bimestre& bimestre, LinhaConta& l)
{
    Transacao tr(b);
    const qint64 idBanco = IdBancoDoTexto(b, l.banco);
    const QVariant existente = ContaDoBimestre(b, bimestre, l);
    qint64 id = existente.toLongLong();
    QString descricao = l.descricao;
    if (existente.isNull()) {
        id = proximaConta(b);
        b.executa(
            Sql("INSERT INTO {TabelaConta} ({IdConta}, {Periodo}, {IdBanco}, {Agencia}, {Conta}, "
                "{Descricao}) VALUES (?, ?, ?, ?, ?, ?)"),
            {id, bimestre.chave(), idBanco, l.agencia, l.conta, l.descricao});
    } else {
        // The row shows the account it joined as stored: the typed description is not.
        const QString sql = Sql("SELECT {Descricao} FROM {TabelaConta} WHERE {IdConta} = ?");
        descricao = b.escalar(sql, {id}).toString();
    }
    const qint64 entrada = insereEntrada(b, id, l.idPessoa, bimestre);
    tr.confirma();
    // The caller's row is filled after the commit, so an exception on the way leaves it as it was,
    // with no id of a row that was rolled back.
    l.descricao = descricao;
    l.idConta = id;
    l.bimestre = bimestre.chave();
    l.idResponsavel = entrada;
}

void Atualiza(const Banco& b, const Bimestre& bimestre, LinhaConta& l)
{
    Transacao tr(b);
    qint64 entrada = l.idResponsavel;
    // An account listed without an entry comes with id 0; its first entry is created here instead
    // of updating nothing.
    if (entrada <= 0)
        entrada = insereEntrada(b, l.idConta, l.idPessoa, bimestre);
    else
        b.executa(Sql("UPDATE {TabelaResponsavel} SET {IdPessoa} = ? WHERE {IdResponsavel} = ?"),
                  {idOuNulo(l.idPessoa), entrada});
    // The description belongs to the account, so changing it in one row changes it for each person
    // of that account.
    b.executa(Sql("UPDATE {TabelaConta} SET {Descricao} = ? WHERE {IdConta} = ?"),
              {l.descricao, l.idConta});
    tr.confirma();
    l.idResponsavel = entrada;
}

bool GravaImportada(const Banco& b, const Bimestre& bimestre, LinhaConta& l)
{
    // The account found decides the path: none means a new one through Inclui, otherwise the row
    // takes the stored ids and goes through Atualiza. Each path has its own transaction, so none
    // is opened here.
    const QVariant existente = ContaDoBimestre(b, bimestre, l);
    if (existente.isNull()) {
        Inclui(b, bimestre, l);
        return false;
    }
    l.idConta = existente.toLongLong();
    l.bimestre = bimestre.chave();
    // The lowest entry is the one whose person gets replaced: with entries 4 and 9, entry 4 takes
    // the new person and 9 stays. No entry gives 0, which makes Atualiza create one.
    l.idResponsavel =
        b.escalar(Sql("SELECT {IdResponsavel} FROM {TabelaResponsavel} WHERE {IdConta} = ? AND "
                      "{Periodo} = ? ORDER BY {IdResponsavel} LIMIT 1"),
                  {l.idConta, bimestre.chave()})
            .toLongLong();
    Atualiza(b, bimestre, l);
    return true;
}

QString Exclui(const Banco& b, const LinhaConta& l)
{
    // Counts the entries besides the row's own. For an account with two persons the first deletion
    // finds 1 and removes just the entry; the second finds 0 and takes the account too. A row
    // without an entry excludes nothing, so its count is already 0.
    const qint64 outras = b.escalar(Sql("SELECT COUNT(*) FROM {TabelaResponsavel} WHERE {IdConta} "
                                        "= ? AND {IdResponsavel} <> ?"),
                                    {l.idConta, l.idResponsavel})
                              .toLongLong();
    const bool contaVai = outras == 0;
    // Payments name the account and not the entry, so they matter just when the account itself
    // would go. The test precedes the transaction, and a refusal leaves both tables untouched.
    if (contaVai)
        if (const qint64 n = pagamentos(b, l.idConta)) return recusaPagamentos(n);
    Transacao tr(b);
    if (l.idResponsavel > 0)
        b.executa(Sql("DELETE FROM {TabelaResponsavel} WHERE {IdResponsavel} = ?"),
                  {l.idResponsavel});
    if (contaVai) b.executa(Sql("DELETE FROM {TabelaConta} WHERE {IdConta} = ?"), {l.idConta});
    tr.confirma();
    return {};
}

QString BimestreAnterior(const Banco& b, const Bimestre& bimestre)
{
    return UltimoPeriodoAntes(b, Descricao26::Conta().nome, Descricao26::Conta().periodo, bimestre);
}

QString RecusaSubstituicao(const Banco& b, const Bimestre& bimestre)
{
    // Payments are tied to the bimester through the account they name; their own period plays no
    // part.
    const qint64 usadas =
        b.escalar(
             Sql("SELECT COUNT(*) FROM {TabelaPagamento} p JOIN {TabelaConta} c ON c.{IdConta} = "
                 "p.{ContaPagamento} WHERE c.{Periodo} = ?"),
             {bimestre.chave()})
            .toLongLong();
    if (usadas == 0) return {};
    return QStringLiteral("As contas do bimestre corrente não podem ser substituídas: "
                          "%1 pagamento(s) do Anexo 14 as utilizam.")
        .arg(usadas);
}

Copia CopiaAnterior(const Banco& b, const Bimestre& bimestre, QString& recusa)
{
    recusa.clear();
    Copia r;
    // Two early returns mean different things to the caller: an empty origem says there is nothing
    // to copy, a filled origem with a non-empty recusa says the copy was refused.
    r.origem = BimestreAnterior(b, bimestre);
    if (r.origem.isEmpty()) return r;
    recusa = RecusaSubstituicao(b, bimestre);
    if (!recusa.isEmpty()) return r;
    Transacao tr(b);
    // The bimester's entries go with its accounts: none is left without one.
    b.executa(Sql("DELETE FROM {TabelaResponsavel} WHERE {IdConta} IN (SELECT {IdConta} FROM "
                  "{TabelaConta} WHERE {Periodo} = ?)"),
              {bimestre.chave()});
    // Has to follow the deletion of the entries, whose subquery finds them through these accounts.
    b.executa(Sql("DELETE FROM {TabelaConta} WHERE {Periodo} = ?"), {bimestre.chave()});
    // One account per bank, agency and number, whatever rows the source repeats.
    Consulta contas = b.consulta(
        Sql("SELECT MIN({IdConta}), {IdBanco}, {Agencia}, {Conta}, MIN({Descricao}) FROM "
            "{TabelaConta} "
            "WHERE {Periodo} = ? GROUP BY {IdBanco}, {Agencia}, {Conta} ORDER BY MIN({IdConta})"),
        {r.origem});
    // Asked once, after the deletions, and then counted up in the loop: if the highest id left is
    // 40, the copies get 41, 42 and so on. The source accounts are still in the table, so their
    // ids are not reused.
    qint64 id = proximaConta(b);
    for (; !contas.eof(); contas.proximo(), ++id, ++r.contas) {
        // The INSERT names no columns, so the values must follow the table's own order: id,
        // period, bank, agency, number, description.
        b.executa(Sql("INSERT INTO {TabelaConta} VALUES (?, ?, ?, ?, ?, ?)"),
                  {id, bimestre.chave(), contas.valor(1), contas.valor(2), contas.valor(3),
                   contas.valor(4)});
        // Each distinct person of the source rows of that account once; none gives
        // one entry without a person.
        Consulta pessoas = b.consulta(
            Sql("SELECT r.{IdPessoa} FROM {TabelaConta} c LEFT JOIN {TabelaResponsavel} r ON "
                "r.{IdConta} = c.{IdConta} WHERE c.{Periodo} = ? AND c.{IdBanco} IS ? AND "
                "c.{Agencia} IS ? "
                "AND c.{Conta} IS ? GROUP BY r.{IdPessoa} "
                "ORDER BY r.{IdPessoa} IS NULL, MIN(r.{IdResponsavel})"),
            {r.origem, contas.valor(1), contas.valor(2), contas.valor(3)});
        // Persons come first and the null last, so algum tells whether the null still counts.
        // Source rows with person 5 and a null give one entry for 5; a null alone gives one entry
        // without a person. The query compares with IS so that null banks, agencies or numbers
        // match too.
        bool algum = false;
        for (; !pessoas.eof(); pessoas.proximo()) {
            if (pessoas.valor(0).isNull() && algum) continue;
            insereEntrada(b, id, pessoas.inteiro(0), bimestre);
            algum = true;
        }
    }
    tr.confirma();
    return r;
}

QList<ContaConsulta> ConsultaContas(const Banco& b, const Bimestre& bimestre,
                                    const QString& descricao, const QString& banco,
                                    const QString& conta)
{
    // The inner join leaves out accounts whose bank is not in the table.
    QString sql =
        Sql("SELECT c.{IdConta}, c.{Agencia}, c.{Conta}, k.nome, c.{Descricao} FROM "
            "{TabelaConta} c JOIN Banco k ON k.idBanco = c.{IdBanco} WHERE c.{Periodo} <= ?");
    QVariantList p{bimestre.chave()};
    // The column goes into the SQL as text and must come from code, while the value is bound.
    // Condition and value are added together, keeping the placeholders in step with the list: with
    // just a bank typed there is one LIKE and two bound values, the period first.
    const auto filtro = [&](const QString& valor, const QString& coluna) {
        if (valor.trimmed().isEmpty()) return;
        sql += QStringLiteral(" AND ") + coluna + QStringLiteral(" LIKE ? ESCAPE '\\'");
        p << PadraoContem(valor);
    };
    filtro(descricao, Sql("c.{Descricao}"));
    filtro(banco, QStringLiteral("k.nome"));
    filtro(conta, Sql("c.{Conta}"));
    Consulta c = b.consulta(sql, p);
    QList<ContaConsulta> r;
    for (; !c.eof(); c.proximo())
        r.append({.id = c.inteiro(0),
                  .agencia = c.texto(1),
                  .conta = c.texto(2),
                  .banco = c.texto(3),
                  .descricao = c.texto(4)});
    return r;
}

} // namespace Anexo26
