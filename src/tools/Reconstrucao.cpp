#include "Reconstrucao.h"

// The restore names a few tables by themselves, as the updater does: the
// lists the program owns and the two the scripts start that the body then
// keeps as its own.

#include "descriptions/Descricoes.h"
#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "provisioning/Orgaos.h"
#include "shell/Programa.h"
#include "updater/AtualizaBancoOrgao.h"
#include "updater/BancoReferencia.h"
#include "updater/Esquema.h"
#include "updater/Referencias.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace {

const QString Origem = QStringLiteral("Backup");
// The backup's alias on the new database's connection.
const QString Copia = QStringLiteral("copia");

// The most indexes a table may have for them to be made again after its rows
// are copied rather than kept up to date row by row.
constexpr qsizetype IndicesRefeitos = 2;

// How the rows of one table come over.
enum class Politica {
    Linhas, // the backup's rows, in place of any the scripts gave
    Nenhuma // the new database's rows alone
};

// Lists the scripts start that the body then keeps up to date by itself: the
// bodies published by the court, the state sources the revenue import adds.
const QStringList ListasDoOrgao = {QStringLiteral("tabOrgaos"),
                                   QStringLiteral("FontesGovernoEstadual")};

// A name between brackets: letters, digits and underscores only (the scripts
// number some columns, "11"), so that no text of the backup changes a statement.
QString entre(const QString& nome)
{
    static const QRegularExpression valido(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    return QLatin1Char('[') + (valido.match(nome).hasMatch() ? nome : Identificador(nome)) +
           QLatin1Char(']');
}

QString lista(const QStringList& nomes, const QString& prefixo = {})
{
    QStringList r;
    for (const QString& n : nomes)
        r << prefixo + entre(n);
    return r.join(QStringLiteral(", "));
}

// How a table of the new database takes the backup's rows. The updater's lists
// keep its own modes: a list made equal to this version's takes nothing; the
// others take the backup's rows, which the updater's upgrade then brings to
// this version's as on any body (the rows this version has are added, those
// user rows point at or that users and the program write are kept, the
// payments of an earlier retention list move by code). The other lists the
// scripts fill are this version's catalogues.
Politica politicaDe(const Banco& novo, const QString& tabela)
{
    for (const Atualizacao::TabelaReferencia& t : Atualizacao::TabelasReferencia())
        if (t.tabela.compare(tabela, Qt::CaseInsensitive) == 0)
            return t.modo == Atualizacao::TabelaReferencia::Modo::Igual ? Politica::Nenhuma
                                                                        : Politica::Linhas;
    if (ListasDoOrgao.contains(tabela, Qt::CaseInsensitive)) return Politica::Linhas;
    const bool dosScripts = novo.escalar(QStringLiteral("SELECT 1 FROM main.") + entre(tabela) +
                                         QStringLiteral(" LIMIT 1"))
                                .isValid();
    return dosScripts ? Politica::Nenhuma : Politica::Linhas;
}

// What the backup has under a name the new database gives a table.
struct TabelaBackup
{
    bool existe = false;
    bool comum = true;      // an ordinary table (not virtual, not a shadow of one)
    bool temLinhas = false; // its rows have numbers (not WITHOUT ROWID)
};
TabelaBackup tabelaDoBackup(const Banco& novo, const QString& tabela)
{
    TabelaBackup t;
    const QVariant sql = novo.escalar(QStringLiteral("SELECT sql FROM ") + Copia +
                                          QStringLiteral(".sqlite_master WHERE type = 'table' AND "
                                                         "name = ? COLLATE NOCASE"),
                                      {tabela});
    if (!sql.isValid()) return t;
    t.existe = true;
    t.comum = !TextoNormalizado(sql.toString()).startsWith(QLatin1String("create virtual"));
    if (!t.comum) return t;
    try {
        novo.consulta(QStringLiteral("SELECT rowid FROM ") + Copia + QLatin1Char('.') +
                      entre(tabela) + QStringLiteral(" LIMIT 0"));
        t.temLinhas = true;
    } catch (const Erro&) {
        t.temLinhas = false;
    }
    return t;
}

// The ordinary columns of the table in that schema (no generated or hidden one).
QStringList colunasComuns(const Banco& b, const QString& tabela, const QString& esquema)
{
    QStringList r;
    for (Consulta c = b.consulta(
             QStringLiteral(
                 "SELECT name FROM pragma_table_xinfo(?, ?) WHERE hidden = 0 ORDER BY cid"),
             {tabela, esquema});
         !c.eof(); c.proximo())
        r << c.texto(0);
    return r;
}

// The column that is the table's row number (an INTEGER PRIMARY KEY), or none.
QString colunaDoNumero(const Banco& b, const QString& tabela)
{
    const Consulta k = b.consulta(
        QStringLiteral("SELECT name, type FROM pragma_table_info(?, 'main') WHERE pk > 0"),
        {tabela});
    if (k.quantidade() != 1 || k.texto(1).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive))
        return {};
    return k.texto(0);
}

// Columns an earlier version had whose values the updater carries elsewhere
// before it drops them: they come over into the new table for that upgrade.
QStringList colunasLevadas(const QString& tabela)
{
    QStringList r;
    for (const QString& c : DescricoesRegistradas().evolucao.colunasLevadas)
        if (c.section(QLatin1Char('.'), 0, 0).compare(tabela, Qt::CaseInsensitive) == 0)
            r << c.section(QLatin1Char('.'), 1);
    return r;
}

// One table's copy: its statement and what a refused row is named by.
struct CopiaTabela
{
    QString tabela;
    QStringList colunas;
    QString numero;         // the column that numbers its rows, when one does
    bool comNumero = false; // the backup's row numbers go with the rows

    QString destino() const
    {
        return QStringLiteral("INSERT INTO main.") + entre(tabela) + QStringLiteral(" (") +
               (comNumero ? QStringLiteral("rowid, ") : QString()) + lista(colunas) +
               QLatin1Char(')');
    }
    QString origem(bool numerada) const
    {
        return QStringLiteral("SELECT ") +
               (numerada ? QStringLiteral("b.rowid AS vadu_linha, ") : QString()) +
               (comNumero ? QStringLiteral("b.rowid, ") : QString()) +
               lista(colunas, QStringLiteral("b.")) + QStringLiteral(" FROM ") + Copia +
               QLatin1Char('.') + entre(tabela) + QStringLiteral(" AS b NOT INDEXED") +
               (numerada ? QStringLiteral(" ORDER BY b.rowid") : QString());
    }
};

QString textoRecusaLinha(const CopiaTabela& t, const QString& linha, const QString& motivo)
{
    return QStringLiteral("a linha %1 da tabela %2 do backup não é aceita pelo banco de dados "
                          "do VADU: %3")
        .arg(linha, t.tabela, motivo);
}

// The backup's row that the new database refuses, found row by row once the
// whole copy of the table failed.
QString linhaRecusada(const Banco& novo, const CopiaTabela& t, bool temLinhas, const Erro& falha)
{
    QStringList marcas;
    for (qsizetype i = 0; i < t.colunas.size() + (t.comNumero ? 1 : 0); ++i)
        marcas << QStringLiteral("?");
    const QString insere = t.destino() + QStringLiteral(" VALUES (") +
                           marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    const int primeiro = temLinhas ? 1 : 0;
    const int idNumero =
        t.numero.isEmpty() ? -1 : int(t.colunas.indexOf(t.numero) + (t.comNumero ? 1 : 0));
    qint64 posicao = 0;
    std::optional<QString> recusa;
    struct Parada
    {
    };
    try {
        novo.percorre(t.origem(temLinhas), {}, [&](const Consulta& c) {
            ++posicao;
            QVariantList valores;
            for (int i = primeiro; i < c.colunas(); ++i)
                valores << c.valor(i);
            try {
                novo.executa(insere, valores);
            } catch (const Erro& e) {
                QString nome;
                if (idNumero >= 0 && !valores.at(idNumero).isNull())
                    nome = t.numero + QStringLiteral(" = ") + valores.at(idNumero).toString();
                else if (temLinhas)
                    nome = QStringLiteral("de número %1").arg(c.valor(0).toString());
                else
                    nome = QStringLiteral("%1ª").arg(posicao);
                recusa = textoRecusaLinha(t, nome, e.descricao());
                throw Parada{};
            }
        });
    } catch (const Parada&) {
    } catch (const Erro& e) {
        return QStringLiteral("a tabela %1 do backup não pôde ser lida: %2")
            .arg(t.tabela, e.descricao());
    }
    return recusa.value_or(
        QStringLiteral("as linhas da tabela %1 do backup não são aceitas pelo banco de dados do "
                       "VADU: %2")
            .arg(t.tabela, falha.descricao()));
}

// What a column's values must be, as an SQL test of a value that is not.
struct TipoColuna
{
    QString coluna;
    QString invalido; // true for a value not of the type
    QString nome;     // the type, as the refusal says it
};

QList<TipoColuna> tiposDasColunas(const Banco& novo, const CopiaTabela& t)
{
    QHash<QString, QString> declarado;
    for (Consulta c = novo.consulta(
             QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?, 'main')"),
             {t.tabela});
         !c.eof(); c.proximo())
        declarado.insert(c.texto(0).toLower(), c.texto(1));
    const TabelaAnexo* descrita = nullptr;
    for (const TabelaAnexo* d : TabelasDescritas())
        if (d->nome.compare(t.tabela, Qt::CaseInsensitive) == 0) descrita = d;
    QString periodo = PeriodoDaTabela(t.tabela);
    if (t.tabela.compare(QLatin1String("tabControleMovimento"), Qt::CaseInsensitive) == 0)
        periodo = QStringLiteral("BimReferencia");
    QList<TipoColuna> r;
    for (const QString& c : t.colunas) {
        const QString v = QStringLiteral("b.") + entre(c);
        const QString tipo = declarado.value(c.toLower());
        if (!periodo.isEmpty() && c.compare(periodo, Qt::CaseInsensitive) == 0)
            r.append({c, v + QStringLiteral(" IS NOT NULL AND ") + Reconstrucao::NaoBimestre(v),
                      QStringLiteral("um bimestre da forma aaaabb")});
        else if (descrita && descrita->indice(c) >= 0 &&
                 descrita->colunas.at(descrita->indice(c)).tipo == TipoValor::Data)
            // A date is kept as a text, in whatever form it came: the program reads
            // the day-first form too, and the annexes' checks name a stored date of
            // no form ("Data de publicação em formato inválido") for the user to mend.
            r.append({c,
                      QStringLiteral("typeof(") + v + QStringLiteral(") NOT IN ('text', 'null')"),
                      QStringLiteral("uma data")});
        else if (tipo.contains(QLatin1String("INT")))
            r.append(
                {c, QStringLiteral("typeof(") + v + QStringLiteral(") NOT IN ('integer', 'null')"),
                 QStringLiteral("um número inteiro")});
        else if (tipo.contains(QLatin1String("REAL")) || tipo.contains(QLatin1String("FLOA")) ||
                 tipo.contains(QLatin1String("DOUB")) || tipo.contains(QLatin1String("NUM")) ||
                 tipo.contains(QLatin1String("DEC")))
            r.append({c,
                      QStringLiteral("typeof(") + v +
                          QStringLiteral(") NOT IN ('integer', 'real', 'null')"),
                      QStringLiteral("um número")});
        else if (tipo.contains(QLatin1String("TEXT")) || tipo.contains(QLatin1String("CHAR")) ||
                 tipo.contains(QLatin1String("CLOB")))
            r.append({c, QStringLiteral("typeof(") + v + QStringLiteral(") = 'blob'"),
                      QStringLiteral("um texto")});
    }
    return r;
}

// The new database keeps a value its column's type does not take as it came
// (its tables are not STRICT): each copied value is tested here against its
// column's declared type, and a table's period key against its form.
// Answers the first value that is not of its type, naming its row.
QString confereTipos(const Banco& novo, const CopiaTabela& t)
{
    const QList<TipoColuna> tipos = tiposDasColunas(novo, t);
    if (tipos.isEmpty()) return {};
    QStringList casos, condicoes;
    for (qsizetype i = 0; i < tipos.size(); ++i) {
        casos << QStringLiteral("WHEN ") + tipos[i].invalido + QStringLiteral(" THEN %1").arg(i);
        condicoes << QLatin1Char('(') + tipos[i].invalido + QLatin1Char(')');
    }
    const Consulta c = novo.consulta(
        QStringLiteral("SELECT b.rowid, CASE ") + casos.join(u' ') +
        QStringLiteral(" END FROM main.") + entre(t.tabela) + QStringLiteral(" AS b WHERE ") +
        condicoes.join(QStringLiteral(" OR ")) + QStringLiteral(" LIMIT 1"));
    if (c.eof()) return {};
    const QVariant linha = c.valor(0);
    const TipoColuna& tipo = tipos.at(c.valor(1).toInt());
    const QString valor = novo.escalar(QStringLiteral("SELECT substr(quote(") + entre(tipo.coluna) +
                                           QStringLiteral("), 1, 60) FROM main.") +
                                           entre(t.tabela) + QStringLiteral(" WHERE rowid = ?"),
                                       {linha})
                              .toString();
    return QStringLiteral("a linha %1 da tabela %2 do backup tem na coluna %3 o valor %4, que "
                          "não é %5")
        .arg(
            (t.numero.isEmpty() ? QStringLiteral("de número ") : t.numero + QStringLiteral(" = ")) +
                linha.toString(),
            t.tabela, tipo.coluna, valor, tipo.nome);
}

// Copies one table's rows; answers the refusal, or nothing.
QString copiaTabela(const Banco& novo, const QString& tabela)
{
    const TabelaBackup doBackup = tabelaDoBackup(novo, tabela);
    if (!doBackup.existe) return {};
    if (!doBackup.comum)
        return QStringLiteral("a tabela %1 do backup não é uma tabela do VADU").arg(tabela);
    if (politicaDe(novo, tabela) == Politica::Nenhuma) return {};

    CopiaTabela t;
    t.tabela = tabela;
    t.numero = colunaDoNumero(novo, tabela);
    const QStringList doBanco = colunasComuns(novo, tabela, Copia);
    for (const QString& c : colunasComuns(novo, tabela, QStringLiteral("main")))
        if (doBanco.contains(c, Qt::CaseInsensitive)) t.colunas << c;
    for (const QString& c : colunasLevadas(tabela)) {
        if (!doBanco.contains(c, Qt::CaseInsensitive) ||
            colunaExiste(novo, c, tabela, QStringLiteral("main")))
            continue;
        // Without a type: the value comes as the backup holds it, for the updater to carry.
        novo.executa(QStringLiteral("ALTER TABLE main.") + entre(tabela) +
                     QStringLiteral(" ADD COLUMN ") + entre(c));
        t.colunas << c;
    }
    if (t.colunas.isEmpty()) return {};
    // A table numbered only by its rows keeps the numbers, which the program
    // uses as the rows' ids; rows added to the new database's are numbered anew.
    t.comNumero = t.numero.isEmpty() && doBackup.temLinhas;
    novo.executa(QStringLiteral("DELETE FROM main.") + entre(tabela));
    try {
        Transacao parte(novo);
        novo.executa(t.destino() + QLatin1Char(' ') + t.origem(false) +
                     (doBackup.temLinhas ? QStringLiteral(" ORDER BY b.rowid") : QString()));
        parte.confirma();
    } catch (const Erro& e) {
        return linhaRecusada(novo, t, doBackup.temLinhas, e);
    }
    return confereTipos(novo, t);
}

// Every counter of the new database from its rows: the largest number of
// each table. A number past MaiorNumero is refused, naming its row.
QString acertaContadores(const Banco& novo)
{
    for (const ObjetoEsquema& o :
         ObjetosEsquema(novo, QStringLiteral("main"), QStringLiteral("table"))) {
        const QVariant maior =
            novo.escalar(QStringLiteral("SELECT max(rowid) FROM main.") + entre(o.nome));
        const bool contado = TextoNormalizado(o.sql).contains(QLatin1String("autoincrement"));
        if (contado)
            novo.executa(QStringLiteral("DELETE FROM main.sqlite_sequence WHERE name = ?"),
                         {o.nome});
        if (maior.isNull()) continue;
        if (maior.toLongLong() > Reconstrucao::MaiorNumero) {
            const QString numero = colunaDoNumero(novo, o.nome);
            return QStringLiteral("a linha %1 da tabela %2 do backup tem um número grande demais")
                .arg((numero.isEmpty() ? QStringLiteral("de número ")
                                       : numero + QStringLiteral(" = ")) +
                         maior.toString(),
                     o.nome);
        }
        if (!contado) continue;
        novo.executa(QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)"),
                     {o.nome, maior});
    }
    return {};
}

// The tables of the new database (of this version's scripts) that every body
// database has had since the first layout the updater knows, and that the
// backup lacks: a backup without them would give an empty body.
QString tabelasFaltantes(const Banco& novo, const QList<ObjetoEsquema>& tabelas)
{
    const QStringList acrescentadas = DescricoesRegistradas().evolucao.tabelasAcrescentadas +
                                      Atualizacao::TabelasReferenciaAcrescentadas();
    QStringList faltam;
    for (const ObjetoEsquema& o : tabelas)
        if (!o.nome.startsWith(QLatin1String("sqlite_")) &&
            !acrescentadas.contains(o.nome, Qt::CaseInsensitive) &&
            !tabelaDoBackup(novo, o.nome).existe)
            faltam << o.nome;
    if (faltam.isEmpty()) return {};
    constexpr qsizetype Mostradas = 10;
    QString nomes = QStringList(faltam.mid(0, Mostradas)).join(QStringLiteral(", "));
    if (faltam.size() > Mostradas)
        nomes += QStringLiteral(" e mais %1").arg(faltam.size() - Mostradas);
    return (faltam.size() == 1 ? QStringLiteral("o backup não tem a tabela ")
                               : QStringLiteral("o backup não tem as tabelas ")) +
           nomes + QStringLiteral(", que todo banco de dados do VADU tem");
}

void removeOuFalha(const QString& arquivo)
{
    if (!Arquivos::Remove(arquivo))
        throw Erro(Origem, 0,
                   QStringLiteral("Não foi possível apagar o arquivo %1.")
                       .arg(QDir::toNativeSeparators(arquivo)));
}

} // namespace

namespace Reconstrucao {

void CriaReferencia(const QString& pastaPrograma, const QString& referencia)
{
    CriaBancoReferencia(pastaPrograma, referencia).fecha();
}

QString NaoBimestre(const QString& valor)
{
    return QStringLiteral("(typeof(") + valor + QStringLiteral(") <> 'text' OR length(") + valor +
           QStringLiteral(") <> 6 OR ") + valor +
           QStringLiteral(" NOT GLOB '[0-9][0-9][0-9][0-9]0[1-6]')");
}

Resultado Reconstroi(const QString& backup, const QString& novo, const QString& referencia,
                     const QString& pastaPrograma)
{
    Resultado r;
    removeOuFalha(novo);
    if (!Arquivos::CopiaArquivo(referencia, novo))
        throw Erro(Origem, 0,
                   QStringLiteral("Não foi possível copiar %1.")
                       .arg(QDir::toNativeSeparators(referencia)));
    Banco n = Banco::abre(novo);
    try {
        const QList<ObjetoEsquema> doLeiaute =
            ObjetosEsquema(n, QStringLiteral("main"), QStringLiteral("table"));
        // The log of the scripts run, as a new body has it; its rows are the backup's.
        n.executa(Orgaos::DDLAuxiliarBanco);
        // The copy's indexes are kept up to date in memory, not read back from disk.
        n.executa(QStringLiteral("PRAGMA cache_size = -262144"));
        n.executa(QStringLiteral("PRAGMA threads = 4"));
        // Written to disk by the upgrade's and the stamp's commits below, which
        // sync the whole file before it is swapped in.
        n.executa(QStringLiteral("PRAGMA synchronous = OFF"));
        n.anexa(backup, Copia);
        // The backup is read straight from the file's pages.
        n.executa(QStringLiteral("PRAGMA ") + Copia + QStringLiteral(".mmap_size = 4294967296"));
        r.recusa = tabelasFaltantes(n, doLeiaute);
        if (!r.ok()) {
            n.fecha();
            return r;
        }
        Transacao t(n);
        // The indexes of a table with few of them are made again once its rows are
        // in, sorted once instead of grown row by row; a table with many keeps
        // them, as one pass over its rows costs less than one read of it per index.
        QHash<QString, QList<ObjetoEsquema>> porTabela;
        for (const ObjetoEsquema& i :
             ObjetosEsquema(n, QStringLiteral("main"), QStringLiteral("index")))
            porTabela[i.tabela.toLower()] << i;
        QList<ObjetoEsquema> indices;
        for (const QList<ObjetoEsquema>& l : std::as_const(porTabela))
            if (l.size() <= IndicesRefeitos) indices << l;
        for (const ObjetoEsquema& i : indices)
            n.executa(QStringLiteral("DROP INDEX main.") + entre(i.nome));
        for (const ObjetoEsquema& o :
             ObjetosEsquema(n, QStringLiteral("main"), QStringLiteral("table"))) {
            r.recusa = copiaTabela(n, o.nome);
            if (!r.ok()) break;
        }
        if (r.ok())
            for (const ObjetoEsquema& i : indices)
                n.executa(i.sql);
        if (r.ok()) r.recusa = acertaContadores(n);
        // The body is of this version once the upgrade below has run; it fails otherwise.
        if (r.ok())
            n.executa(QStringLiteral("UPDATE main.tabChave SET RevisaoAtual = ?"),
                      {VersaoPrograma()});
        if (r.ok()) t.confirma();
    } catch (const Erro& e) {
        r.recusa = QStringLiteral("o banco de dados do backup não pôde ser lido: ") + e.descricao();
    }
    n.fecha();
    if (!r.ok()) return r;

    // The rows of an earlier version brought to this one, as the updater does on any body.
    const ResultadoOrgao u = AtualizaBancoOrgao(novo, referencia, pastaPrograma);
    if (!u.ok) {
        r.recusa =
            QStringLiteral("o backup não pôde ser atualizado para esta versão, na etapa \"%1\": %2")
                .arg(u.etapa, u.erro);
        return r;
    }
    return r;
}

} // namespace Reconstrucao
