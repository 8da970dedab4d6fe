#include "EsquemaBackup.h"

#include "descriptions/Descricoes.h"
#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "provisioning/Orgaos.h"
#include "updater/Esquema.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

const QString Origem = QStringLiteral("Backup");

// What an earlier version of the program left that the updater changes: the
// tables and columns it adds, the column it drops, the index it adds and the
// one it drops with that column; the annexes give theirs with their description.
// Columns as "table.column", indices as "column_table", without case.
QStringList minusculas(QStringList l)
{
    for (QString& s : l)
        s = s.toLower();
    return l;
}
const RegistroDescricoes::Evolucao& evolucao()
{
    return DescricoesRegistradas().evolucao;
}
const QStringList TabelasNovas =
    QStringList{QStringLiteral("UGs_Permitidas")} + evolucao().tabelasNovas;
const QStringList ColunasNovas =
    QStringList{QStringLiteral("pessoa.pessoaordenador"), QStringLiteral("tabchave.orgao_sas"),
                QStringLiteral("taborgaos.naoexigecontador")} +
    minusculas(evolucao().colunasNovas);
const QStringList ColunasAntigas = minusculas(evolucao().colunasAntigas);
const QStringList IndicesNovos = minusculas(evolucao().indicesNovos);
const QStringList IndicesAntigos = minusculas(evolucao().indicesAntigos);

// The saved queries that the updater makes again at each run: an earlier
// version's database may lack them or hold them otherwise. A restore makes
// them again from the scripts (RefazVisoes), so they are not compared.
const QStringList VisoesRefeitas = evolucao().visoesRefeitas;

// Objects of one type by name without case.
QHash<QString, ObjetoEsquema> porNome(const Banco& b, const QString& tipo)
{
    QHash<QString, ObjetoEsquema> r;
    for (const ObjetoEsquema& o : ObjetosEsquema(b, QStringLiteral("main"), tipo))
        r.insert(o.nome.toLower(), o);
    return r;
}

// SQLite's affinity of a declared type.
QString afinidade(const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t.contains(QLatin1String("INT"))) return QStringLiteral("INTEGER");
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return QStringLiteral("TEXT");
    if (t.isEmpty() || t.contains(QLatin1String("BLOB"))) return QStringLiteral("BLOB");
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

// A column's definition after its name, normalised.
QString declaracao(const ItemTabela& c)
{
    const QString d = TextoNormalizado(c.definicao);
    const QString nome = TextoNormalizado(c.nome);
    return d.startsWith(nome) ? d.mid(nome.size()).trimmed() : d;
}

// The affinity of a declaration that is a type alone, as the older widths of
// the text columns were declared ("varchar(8)", "TEXT COLLATE NOCASE",
// "VARCHAR(6) NULL"); empty for any other (a key, a check, a default, a
// generated value, a reference).
QString afinidadeSimples(const QString& declarada)
{
    static const QRegularExpression simples(
        QStringLiteral("^([a-z][a-z0-9_]*(?: [a-z][a-z0-9_]*)*?)?"
                       "(?:\\(\\d+(?:,\\d+)?\\))?(?: collate nocase)?(?: null)?$"));
    const QRegularExpressionMatch m = simples.match(declarada);
    if (!m.hasMatch()) return {};
    const QString tipo = m.captured(1);
    for (const char* proibida : {"primary", "unique", "check", "default", "generated", "references",
                                 "as", "not", "collate", "constraint"})
        if (tipo.split(u' ').contains(QLatin1String(proibida))) return {};
    return afinidade(tipo);
}

// What stands before the columns (the kind of table) and after them (its
// options), normalised.
QString antesDasColunas(const QString& sql)
{
    return TextoNormalizado(sql.left(sql.indexOf(u'(')));
}
QString depoisDasColunas(const QString& sql)
{
    const qsizetype fecha = sql.lastIndexOf(u')');
    return fecha < 0 ? QString() : TextoNormalizado(sql.mid(fecha + 1));
}

// The differences of one table of the backup from the scripts': its kind and
// options, its constraints, and each column's definition (an earlier version's
// type alone, of the same affinity, is taken), names and order. Missing columns
// only those an earlier version lacked; columns of its own only those it had.
QStringList diferencasDaTabela(const ObjetoEsquema& t, const ObjetoEsquema& ref)
{
    if (TextoNormalizado(t.sql) == TextoNormalizado(ref.sql)) return {};
    QStringList d;
    const QString chave = ref.nome.toLower();
    if (antesDasColunas(t.sql) != antesDasColunas(ref.sql) ||
        depoisDasColunas(t.sql) != depoisDasColunas(ref.sql))
        d << QStringLiteral("a tabela %1 difere da do VADU").arg(ref.nome);
    QStringList restricoes, restricoesRef;
    QList<ItemTabela> colunas, colunasRef;
    for (const ItemTabela& i : ItensDaTabela(t.sql)) {
        if (i.nome.isEmpty())
            restricoes << TextoNormalizado(i.definicao);
        else
            colunas << i;
    }
    for (const ItemTabela& i : ItensDaTabela(ref.sql)) {
        if (i.nome.isEmpty())
            restricoesRef << TextoNormalizado(i.definicao);
        else
            colunasRef << i;
    }
    if (restricoes != restricoesRef)
        d << QStringLiteral("as restrições da tabela %1 diferem das do VADU").arg(ref.nome);
    const auto acha = [](const QList<ItemTabela>& lista, const QString& nome) -> const ItemTabela* {
        for (const ItemTabela& i : lista)
            if (i.nome.compare(nome, Qt::CaseInsensitive) == 0) return &i;
        return nullptr;
    };
    QStringList ordem, ordemRef;
    for (const ItemTabela& c : colunas) {
        const QString nome = c.nome.toLower();
        const ItemTabela* r = acha(colunasRef, c.nome);
        if (!r) {
            if (!ColunasAntigas.contains(chave + u'.' + nome) ||
                afinidadeSimples(declaracao(c)).isEmpty())
                d << QStringLiteral("a coluna %1 da tabela %2 não é do VADU").arg(nome, ref.nome);
            continue;
        }
        ordem << nome;
        const QString declarada = declaracao(c);
        const QString devida = declaracao(*r);
        if (declarada != devida && (afinidadeSimples(declarada).isEmpty() ||
                                    afinidadeSimples(declarada) != afinidadeSimples(devida)))
            d << QStringLiteral("a coluna %1 da tabela %2 difere da do VADU").arg(nome, ref.nome);
    }
    for (const ItemTabela& r : colunasRef) {
        const QString nome = r.nome.toLower();
        if (acha(colunas, r.nome))
            ordemRef << nome;
        else if (!ColunasNovas.contains(chave + u'.' + nome))
            d << QStringLiteral("falta a coluna %1 da tabela %2").arg(nome, ref.nome);
    }
    if (ordem != ordemRef)
        d << QStringLiteral("as colunas da tabela %1 não estão na ordem do VADU").arg(ref.nome);
    return d;
}

} // namespace

namespace EsquemaBackup {

void CriaEsquemaReferencia(const QString& pastaPrograma, const QString& arquivo)
{
    const QString pasta = QDir(pastaPrograma).filePath(QStringLiteral("ScriptSQL/CreateTable"));
    if (!QFileInfo(pasta).isDir())
        throw Erro(Origem, 76,
                   QStringLiteral("Pasta de scripts não encontrada: %1")
                       .arg(QDir::toNativeSeparators(pasta)));
    // Built over an older file the scripts would fail or, worse, add to it.
    if (!Arquivos::Remove(arquivo))
        throw Erro(Origem, 0,
                   QStringLiteral("Não foi possível apagar o arquivo %1.")
                       .arg(QDir::toNativeSeparators(arquivo)));
    Banco b = Banco::abre(arquivo);
    try {
        Transacao t(b);
        b.executa(Orgaos::DDLAuxiliarBanco);
        for (const QString& a : Arquivos::ArquivosDaPasta(pasta)) {
            if (!a.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive)) continue;
            const QString texto = Orgaos::JuntaLinhasDDL(Orgaos::LeLinhasScript(a));
            const QString visao = Orgaos::NomeVisao(QFileInfo(a).fileName());
            try {
                b.executa(visao.isEmpty() ? texto
                                          : QStringLiteral("CREATE VIEW [") + Identificador(visao) +
                                                QStringLiteral("] AS ") + texto);
            } catch (const Erro& e) {
                throw Erro(e.origem(), e.numero(),
                           e.descricao() +
                               QStringLiteral(" (arquivo %1)").arg(QDir::toNativeSeparators(a)));
            }
        }
        t.confirma();
    } catch (...) {
        b.fecha();
        throw;
    }
    b.fecha();
}

QString Diferencas(const Banco& banco, const Banco& referencia)
{
    QStringList d;
    const auto tabelas = porNome(banco, QStringLiteral("table"));
    const auto tabelasRef = porNome(referencia, QStringLiteral("table"));
    for (auto r = tabelasRef.cbegin(); r != tabelasRef.cend(); ++r) {
        if (!tabelas.contains(r.key())) {
            if (!TabelasNovas.contains(r.value().nome, Qt::CaseInsensitive))
                d << QStringLiteral("falta a tabela %1").arg(r.value().nome);
            continue;
        }
        d << diferencasDaTabela(tabelas.value(r.key()), r.value());
    }
    for (auto t = tabelas.cbegin(); t != tabelas.cend(); ++t)
        if (!tabelasRef.contains(t.key()))
            d << QStringLiteral("a tabela %1 não é do VADU").arg(t.value().nome);

    // Indexes decide what may be stored (a unique one refuses rows): same name, same statement.
    const auto indices = porNome(banco, QStringLiteral("index"));
    const auto indicesRef = porNome(referencia, QStringLiteral("index"));
    for (auto r = indicesRef.cbegin(); r != indicesRef.cend(); ++r)
        if (!indices.contains(r.key()) && !IndicesNovos.contains(r.key()) &&
            tabelas.contains(r.value().tabela.toLower()))
            d << QStringLiteral("falta o índice %1").arg(r.value().nome);
    for (auto i = indices.cbegin(); i != indices.cend(); ++i) {
        const auto r = indicesRef.constFind(i.key());
        if (r == indicesRef.cend()) {
            if (!IndicesAntigos.contains(i.key()))
                d << QStringLiteral("o índice %1 não é do VADU").arg(i.value().nome);
        } else if (TextoNormalizado(r.value().sql) != TextoNormalizado(i.value().sql)) {
            d << QStringLiteral("o índice %1 difere do VADU").arg(i.value().nome);
        }
    }

    // Every figure read through a saved query is what its statement says: the
    // scripts' own statement, but for those the restore makes again.
    const auto visoes = porNome(banco, QStringLiteral("view"));
    const auto visoesRef = porNome(referencia, QStringLiteral("view"));
    for (const ObjetoEsquema& v : visoes) {
        const auto r = visoesRef.constFind(v.nome.toLower());
        if (r == visoesRef.cend())
            d << QStringLiteral("a consulta %1 não é do VADU").arg(v.nome);
        else if (!VisoesRefeitas.contains(v.nome, Qt::CaseInsensitive) &&
                 TextoNormalizado(r.value().sql) != TextoNormalizado(v.sql))
            d << QStringLiteral("a consulta %1 difere da do VADU").arg(v.nome);
    }
    for (const ObjetoEsquema& r : visoesRef)
        if (!visoes.contains(r.nome.toLower()) &&
            !VisoesRefeitas.contains(r.nome, Qt::CaseInsensitive))
            d << QStringLiteral("falta a consulta %1").arg(r.nome);

    // A trigger runs on its own at the next write: none but the program's own.
    const auto gatilhosRef = porNome(referencia, QStringLiteral("trigger"));
    for (const ObjetoEsquema& g : porNome(banco, QStringLiteral("trigger"))) {
        const auto r = gatilhosRef.constFind(g.nome.toLower());
        if (r == gatilhosRef.cend() || TextoNormalizado(r.value().sql) != TextoNormalizado(g.sql))
            d << QStringLiteral("o gatilho %1 não é do VADU").arg(g.nome);
    }
    if (d.isEmpty()) return {};
    d.sort(Qt::CaseInsensitive);
    constexpr qsizetype Mostradas = 5;
    QString texto = d.mid(0, Mostradas).join(QStringLiteral("; "));
    if (d.size() > Mostradas)
        texto += QStringLiteral(" e mais %1 diferenças").arg(d.size() - Mostradas);
    return QStringLiteral("O banco de dados do backup não tem a estrutura do VADU ") +
           QStringLiteral("desta versão: ") + texto + u'.';
}

} // namespace EsquemaBackup

namespace EsquemaBackup {

void RefazVisoes(const Banco& banco, const Banco& referencia)
{
    Transacao t(banco);
    for (const QString& nome : VisoesRefeitas) {
        const ObjetoEsquema v =
            ObjetoDoEsquema(referencia, QStringLiteral("main"), QStringLiteral("view"), nome);
        if (v.nome.isEmpty()) continue;
        banco.executa(QStringLiteral("DROP VIEW IF EXISTS main.[") + Identificador(v.nome) + u']');
        banco.executa(v.sql);
    }
    t.confirma();
}

} // namespace EsquemaBackup
