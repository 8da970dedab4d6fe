#include "ImportacaoAnexo01Despesa.h"
#include "Despesa.h"
#include "IdsAnteriores.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/frames/ImportaGenericoComum.h"
#include "annexes/statements/Anexo02.h"
#include "platform/Valores.h"
#include "shell/Auxiliares.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Logs.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace {

// The file's amount fields.
const QStringList Valores = {
    QStringLiteral("ValorDotInicial"),    QStringLiteral("ValorDotAtualizada"),
    QStringLiteral("ValorEmpBimestre"),   QStringLiteral("ValorEmpExercicio"),
    QStringLiteral("ValorLiqBimestre"),   QStringLiteral("ValorLiqExercicio"),
    QStringLiteral("ValorPagoExercicio"), QStringLiteral("ValorRPNP")};

const QString Categoria = QStringLiteral("Codigo_tabDespesaCategoriaEconomica");
const QString Grupo = QStringLiteral("Codigo_tabDespesaGrupoDespesa");
const QString Modalidade = QStringLiteral("Codigo_tabDespesaModalidadeAplicacao");
const QString Elemento = QStringLiteral("Codigo_tabDespesaElementoDespesa");
const QString Desdobramento = QStringLiteral("Codigo_tabDespesaDesdobramentoDespesa");
const QString Fonte = QStringLiteral("Codigo_FontedeRecursos");
const QString Institucional = QStringLiteral("Codigo_ClassInstitucional");
const QString FuncaoSub = QStringLiteral("FuncaoSubFuncao");
const QString Programa = QStringLiteral("Codigo_Programa");
const QString Atividade = QStringLiteral("Codigo_Atividade");

Layout CriaLayout(QChar tipo)
{
    switch (tipo.unicode()) {
    // Programme and project codes come in the register's form, whatever the file's padding.
    case u'1':
        return {{QStringLiteral("CodigoPrograma"), 2, 5, true, false, true},
                {QStringLiteral("DescricaoPrograma"), 7, 255}};
    case u'2':
        return {{QStringLiteral("CodigoPrograma"), 2, 5, true, false, true},
                {QStringLiteral("CodigoProjeto"), 7, 5, true, false, true},
                {QStringLiteral("DescricaoProjeto"), 12, 255}};
    case u'3':
        return {{QStringLiteral("CodigoUnidade"), 2, 11}, {QStringLiteral("NomeUnidade"), 13, 255}};
    case u'4': {
        Layout l = {{Categoria, 3, 1},
                    {Grupo, 4, 1},
                    {Modalidade, 5, 2},
                    {Elemento, 7, 2},
                    {Desdobramento, 9, 2},
                    {Fonte, 12, 10},
                    {Institucional, 22, 11},
                    {FuncaoSub, 33, 5},
                    {Programa, 38, 5, true, false, true},
                    {Atividade, 43, 5, true, false, true}};
        int inicio = 48;
        for (const QString& v : Valores) {
            // A blank amount is one not informed: it adds nothing to the row.
            l.append({v, inicio, 14, true, false, false, FormaCampo::Valor});
            inicio += 14;
        }
        return l;
    }
    default:
        return {};
    }
}

// The layouts are built once: every line of a type shares its own.
Layout LayoutDe(QChar tipo)
{
    static const Layout tipos[] = {CriaLayout(u'1'), CriaLayout(u'2'), CriaLayout(u'3'),
                                   CriaLayout(u'4')};
    return tipo >= u'1' && tipo <= u'4' ? tipos[tipo.unicode() - u'1'] : Layout();
}

bool Numero(const QString& texto)
{
    bool ok = false;
    texto.toDouble(&ok);
    return ok;
}

// The register checks of the lines, each with its statement; a run keeps
// their answers by the values they were asked with.
enum Verificacao {
    VerPrograma,
    VerCategoria,
    VerGrupo,
    VerModalidade,
    VerElemento,
    VerDesdobramento,
    VerDesdobramentoDoElemento,
    VerNatureza,
    VerFonteMunicipal,
    VerFonteEstadual,
    VerFuncao,
    VerSubfuncao,
    VerRegistroMunicipal,
    VerRegistroEstadual,
    Verificacoes
};

const QString SqlVerificacao[Verificacoes] = {
    QStringLiteral("SELECT 1 FROM ClassificacaoProgramaticaPrograma WHERE codigo = ? AND "
                   "bimestre_referencia = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoNaturezaCategoriaEconomica WHERE Codigo = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoNaturezaGrupoNaturezaDespesa WHERE Codigo = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoNaturezaModalidadeAplicacao WHERE Codigo = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoNaturezaElementoDespesa WHERE Codigo = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoNaturezaDesdobramentoDespesa WHERE Codigo = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoNaturezaDesdobramentoDespesa d JOIN "
                   "ClassificacaoNaturezaElementoDespesa e ON "
                   "d.ClassNatEleDespesa_idClassificacaoNaturezaElementoDespesa = "
                   "e.idClassificacaoNaturezaElementoDespesa WHERE d.Codigo = ? AND e.Codigo = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoCodigoDespesa WHERE codigo = ?"),
    QStringLiteral(
        "SELECT 1 FROM Fontes f JOIN FontesGovernoMunicipal r ON "
        "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = r.idFontesGovernoMunicipal WHERE "
        "f.BimReferencia = ? AND r.codigo = ?"),
    QStringLiteral(
        "SELECT 1 FROM Fontes f JOIN FontesGovernoEstadual r ON "
        "f.FontesGovernoEstadual_idFontesGovernoEstadual = r.idFontesGovernoEstadual WHERE "
        "f.BimReferencia = ? AND r.codigo = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoFuncionalFuncao WHERE Codigo = ?"),
    QStringLiteral("SELECT 1 FROM ClassificacaoFuncionalSubfuncao WHERE Codigo = ?"),
    QStringLiteral("SELECT 1 FROM FontesGovernoMunicipal WHERE codigo = ?"),
    QStringLiteral("SELECT 1 FROM FontesGovernoEstadual WHERE codigo = ?"),
};

// The period's expenditure rows by the 64-bit summary of their key
// (ChaveDespesa): a few bytes a row, so that a long file does not fill the
// memory with keys. A row found by its summary is confirmed on its stored
// columns; the rare keys that share a summary are all kept.
struct Guardadas
{
    QHash<quint64, qint64> primeira;
    QMultiHash<quint64, qint64> outras;

    void insere(quint64 resumo, qint64 rowid)
    {
        if (primeira.contains(resumo))
            outras.insert(resumo, rowid);
        else
            primeira.insert(resumo, rowid);
    }
    QList<qint64> candidatas(quint64 resumo) const
    {
        QList<qint64> r;
        const auto i = primeira.constFind(resumo);
        if (i == primeira.constEnd()) return r;
        r << *i << outras.values(resumo);
        return r;
    }
};

// What one run keeps between its lines. The registers that the checks read
// change only through this run's programme, project and unit lines, which
// forget the answers; the period's expenditure rows are found by their key in
// memory, so a long file costs the same per line as a short one.
struct Memoria
{
    QHash<QString, bool> existe[Verificacoes];
    QHash<QString, quint8> naturezas; // FalhasNatureza by the nature's parts
    QHash<QString, QString> unidades;
    std::optional<QString> esfera;
    // The registers that the programme, project and unit lines look their rows
    // up in, each read whole at its first need and kept as this run's lines
    // add to it (they only add): a long list of projects or units costs the
    // same per line as a short one.
    // The period's projects by their programme's id and their code (ChaveProjeto), the first of
    // each.
    std::optional<QHash<QString, qint64>> projetos;
    // The period's programme ids by code, as this run's programme and project lines found or
    // wrote them (only this run adds programmes once the replace is done).
    QHash<QString, QVariant> idsProgramas;
    // The programme and project codes of every project joined to its
    // programme, of any period (ParDeCodigos): the expenditure line's project check.
    std::optional<QSet<QString>> pares;
    // Every unit's code after its body's, as the unit line's check joins them.
    std::optional<QSet<QString>> codigosUnidades;
    std::optional<qint64> proximaUnidade; // the unit register's next number
    // The period's expenditure rows, the first stored row of each key; read at
    // the first expenditure line.
    std::optional<Guardadas> despesas;
    // The period's totals of every amount column, as the window's line check adds
    // them: read at the first expenditure line and kept up with the lines written.
    std::optional<TotaisNoLimite> totais;
    // New rows not yet written, in the order of their first line; each key once.
    struct Pendente
    {
        QString chave;
        quint64 resumo = 0;
        QVariantList valores; // as SqlInsereDespesa takes them
    };
    QList<Pendente> pendentes;
    // What the replace took, kept over the run's passes (reinicia keeps it).
    struct Anteriores
    {
        IdsAnteriores programas; // by the programme's code
        IdsAnteriores projetos;  // by the programme's and the project's codes, "programa|projeto"
    };
    std::shared_ptr<Anteriores> anteriores = std::make_shared<Anteriores>();
    // The session's database and open period ("201603"), taken once for the run.
    Banco banco;
    Bimestre periodo;
    QString codigoOrgao;
    // Asks whether to go on; false stops the run.
    std::function<bool(const QString&)> pergunta;
    // Told of a next code that cannot be read.
    FalhaRotina falha;

    Memoria() = default;
    Memoria(const Sessao& s, std::function<bool(const QString&)> p, FalhaRotina f)
        : banco(s.banco), periodo(s.periodo), codigoOrgao(s.codigoOrgao), pergunta(std::move(p)),
          falha(std::move(f))
    {
    }

    void reinicia()
    {
        Memoria nova;
        nova.anteriores = std::move(anteriores);
        nova.banco = std::move(banco);
        nova.periodo = periodo;
        nova.codigoOrgao = std::move(codigoOrgao);
        nova.pergunta = std::move(pergunta);
        nova.falha = std::move(falha);
        *this = std::move(nova);
    }
    void esqueceRegistros()
    {
        for (auto& e : existe)
            e.clear();
        naturezas.clear();
        unidades.clear();
    }
};

bool Pergunta(Memoria& m, Verificacao v, const QString& chave, const QVariantList& p)
{
    QHash<QString, bool>& respostas = m.existe[v];
    const auto achado = respostas.constFind(chave);
    if (achado != respostas.constEnd()) return *achado;
    const bool existe = m.banco.escalar(SqlVerificacao[v], p).isValid();
    respostas.insert(chave, existe);
    return existe;
}

bool Existe(Memoria& m, Verificacao v, const QString& valor)
{
    const auto achado = m.existe[v].constFind(valor);
    return achado != m.existe[v].constEnd() ? *achado : Pergunta(m, v, valor, {valor});
}

bool Existe(Memoria& m, Verificacao v, const QString& valor, const QString& outro)
{
    QString chave;
    chave.reserve(valor.size() + 1 + outro.size());
    chave.append(valor).append(u'\x1f').append(outro);
    const auto achado = m.existe[v].constFind(chave);
    return achado != m.existe[v].constEnd() ? *achado : Pergunta(m, v, chave, {valor, outro});
}

QString Esfera(Memoria& m)
{
    if (!m.esfera) m.esfera = RetornaEsfera(m.banco, m.codigoOrgao);
    return *m.esfera;
}

QString IdUnidade(Memoria& m, const QString& codigo)
{
    const auto achado = m.unidades.constFind(codigo);
    if (achado != m.unidades.constEnd()) return *achado;
    const QString id = PesquisasBanco::RetornaIdUnidadeOrcamentaria(m.banco, codigo);
    m.unidades.insert(codigo, id);
    return id;
}

// A programme's and a project's codes as their NOCASE columns compare them.
QString ParDeCodigos(const QString& programa, const QString& projeto)
{
    return SemCaixa(programa) + u'\x1f' + SemCaixa(projeto);
}

// Texts a statement's rows give in their first column into a set, as NOCASE
// compares them (`semCaixa`) or exactly.
void Acrescenta(const Banco& b, QSet<QString>& conjunto, const QString& sql,
                const QVariantList& parametros, bool semCaixa)
{
    for (Consulta c = b.consulta(sql, parametros); !c.eof(); c.proximo())
        conjunto.insert(semCaixa ? SemCaixa(c.texto(0)) : c.texto(0));
}

const QString SqlPares = QStringLiteral(
    "SELECT p.codigo || char(31) || j.codigo FROM ClassificacaoProgramaticaProjeto j JOIN "
    "ClassificacaoProgramaticaPrograma p ON "
    "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma = "
    "p.idClassificacaoProgramaticaPrograma WHERE p.codigo IS NOT NULL AND j.codigo IS NOT NULL");

// Whether a project of that code hangs on a programme of that code, in any period.
bool ProjetoRegistrado(Memoria& m, const QString& projeto, const QString& programa)
{
    if (!m.pares) {
        m.pares.emplace();
        Acrescenta(m.banco, *m.pares, SqlPares, {}, true);
    }
    return m.pares->contains(ParDeCodigos(programa, projeto));
}

// The projects that hang on a programme just added (an old id may have some) join the pairs.
void ProgramaAcrescentado(Memoria& m, const QVariant& id)
{
    if (m.pares)
        Acrescenta(m.banco, *m.pares,
                   SqlPares + QStringLiteral(" AND p.idClassificacaoProgramaticaPrograma = ?"),
                   {id}, true);
}

QString ChaveProjeto(const QVariant& idPrograma, const QString& codigo)
{
    return QString::number(idPrograma.toLongLong()) + u'\x1f' + SemCaixa(codigo);
}

// The period's project of that code under that programme; null when none.
QVariant ProjetoDoPeriodo(Memoria& m, const QVariant& idPrograma, const QString& codigo)
{
    if (!m.projetos) {
        m.projetos.emplace();
        // The first of a key in the order its programme's index keeps them.
        for (Consulta c = m.banco.consulta(
                 QStringLiteral(
                     "SELECT idClassificacaoProgramaticaProjeto, "
                     "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, codigo FROM "
                     "ClassificacaoProgramaticaProjeto WHERE bimestre_referencia = ? AND codigo IS "
                     "NOT NULL "
                     "AND typeof(ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma) = "
                     "'integer' "
                     "ORDER BY idClassificacaoProgramaticaProjeto"),
                 {m.periodo.chave()});
             !c.eof(); c.proximo())
            if (const QString chave = ChaveProjeto(c.valor(1), c.texto(2));
                !m.projetos->contains(chave))
                m.projetos->insert(chave, c.inteiro(0));
    }
    const auto achado = m.projetos->constFind(ChaveProjeto(idPrograma, codigo));
    return achado == m.projetos->constEnd() ? QVariant() : QVariant(*achado);
}

// Every unit's code after its body's, with the rows' own condition after it.
const QString SqlUnidades = QStringLiteral(
    "SELECT o.codigo || u.codigo FROM ClassificacaoInstitucionalOrgao o JOIN "
    "ClassificacaoInstitucionalUnidadeOrcamentaria u ON o.idClassificacaoInstitucionalOrgao = "
    "u.ClassificacaoInstitucionalOrgao_idClassInstOrgao WHERE o.codigo || u.codigo IS NOT NULL");

// Whether a unit of that code (its body's code and its own) is registered.
bool UnidadeRegistrada(Memoria& m, const QString& codigo)
{
    if (!m.codigosUnidades) {
        m.codigosUnidades.emplace();
        Acrescenta(m.banco, *m.codigosUnidades, SqlUnidades, {}, false);
    }
    return m.codigosUnidades->contains(codigo);
}

// A unit or a body just added (`condicao` picks its rows): the codes it joins enter the units'.
void UnidadesAcrescentadas(Memoria& m, const QString& condicao, const QVariant& id)
{
    if (m.codigosUnidades)
        Acrescenta(m.banco, *m.codigosUnidades, SqlUnidades + QStringLiteral(" AND ") + condicao,
                   {id}, false);
}

QString Natureza(const CamposLinha& c)
{
    return c.value(Categoria) + c.value(Grupo) + c.value(Modalidade) + c.value(Elemento) +
           c.value(Desdobramento);
}

QString CodigoFonte(const CamposLinha& c)
{
    return CompletaZerosEsquerda(c.value(Fonte), 10);
}

// A whole number of cents, or nothing for a field not informed: the run has
// read every amount of the line in the layout's form before any check.
std::optional<qint64> Centavos(const QString& campo)
{
    if (QStringView(campo).trimmed().isEmpty()) return std::nullopt;
    return ValorDoLayout(campo).bruto() / 100;
}

// The fields of an expenditure line's nature, with the fault of each one blank
// or not in its register.
struct ParteNatureza
{
    const QString* campo;
    int codigo;
    Verificacao verificacao;
};
const ParteNatureza PartesNatureza[] = {{&Categoria, 200, VerCategoria},
                                        {&Grupo, 201, VerGrupo},
                                        {&Modalidade, 202, VerModalidade},
                                        {&Elemento, 203, VerElemento},
                                        {&Desdobramento, 974, VerDesdobramento}};

constexpr int PartesDaNatureza = int(std::size(PartesNatureza));
constexpr quint8 FalhaDesdobramentoDoElemento = 1 << PartesDaNatureza;
constexpr quint8 FalhaNatureza = 1 << (PartesDaNatureza + 1);

// The register checks of a nature, asked once for each set of parts: bit i for
// the part i missing from its register, then the breakdown not of the element,
// then the whole code not in the register of natures.
quint8 FalhasNatureza(Memoria& m, const QString (&partes)[PartesDaNatureza], const QString& nat)
{
    QString chave;
    chave.reserve(nat.size() + PartesDaNatureza);
    for (const QString& p : partes)
        chave.append(p).append(u'\x1f');
    const auto achado = m.naturezas.constFind(chave);
    if (achado != m.naturezas.constEnd()) return *achado;
    quint8 falhas = 0;
    for (int i = 0; i < PartesDaNatureza; ++i)
        if (!Existe(m, PartesNatureza[i].verificacao, partes[i])) falhas |= quint8(1 << i);
    if (partes[4] != u"00" && !Existe(m, VerDesdobramentoDoElemento, partes[4], partes[3]))
        falhas |= FalhaDesdobramentoDoElemento;
    if (!Existe(m, VerNatureza, nat)) falhas |= FalhaNatureza;
    m.naturezas.insert(chave, falhas);
    return falhas;
}

int Critica(Memoria& m, const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log)
{
    int codigo = 0;
    // The texts of a fault are made only when there is one: most lines have none.
    const auto rotulo = [numeroLinha] {
        return QStringLiteral("DESPESA - Num. Linha : ") + QString::number(numeroLinha);
    };
    const auto simples = [&](int n, const QString& resto = {}) {
        codigo = n;
        log.grava(rotulo(),
                  QString::number(n) + QStringLiteral(" - ") + RetornaMensagem(m.banco, n) + resto);
    };
    const auto espacado = [&](int n, const QString& resto = {}) {
        codigo = n;
        log.grava(rotulo(), u' ' + QString::number(n) + QStringLiteral(" - ") +
                                RetornaMensagem(m.banco, n) + resto);
    };
    const auto proprio = [&](int n, const QString& texto) {
        codigo = n;
        log.grava(rotulo(), texto);
    };
    const QString bim = m.periodo.chave();
    switch (tipo.unicode()) {
    case u'1':
        if (!Numero(c.value(QStringLiteral("CodigoPrograma")))) espacado(211);
        break;
    case u'2':
        // The programme code is tested twice over, as the accounting systems' files were checked.
        for (int i = 0; i < 2; ++i)
            if (!Numero(c.value(QStringLiteral("CodigoPrograma")))) espacado(211);
        if (!Numero(c.value(QStringLiteral("CodigoProjeto"))))
            proprio(-1, QStringLiteral("Código de Projeto Inválido"));
        if (!Existe(m, VerPrograma, c.value(QStringLiteral("CodigoPrograma")), bim)) espacado(982);
        break;
    case u'3':
        if (!Numero(c.value(QStringLiteral("CodigoUnidade")))) simples(980);
        break;
    case u'4': {
        const QString nat = Natureza(c);
        const auto sufixo = [&nat] { return QStringLiteral(". Codigo '") + nat + u'\''; };
        QString partes[PartesDaNatureza];
        for (int i = 0; i < PartesDaNatureza; ++i) {
            partes[i] = c.value(*PartesNatureza[i].campo);
            if (partes[i].isEmpty()) simples(PartesNatureza[i].codigo, sufixo());
        }
        const quint8 falhas = FalhasNatureza(m, partes, nat);
        for (int i = 0; i < PartesDaNatureza; ++i)
            if (falhas & (1 << i)) espacado(PartesNatureza[i].codigo, sufixo());
        if (falhas & FalhaDesdobramentoDoElemento) espacado(974, sufixo());
        if (falhas & FalhaNatureza)
            proprio(976,
                    QStringLiteral("Classificação da natureza de despesa inconsistente. Codigo '") +
                        nat + QStringLiteral("'."));
        const bool municipal = Esfera(m) == u"M";
        const QString fonte = CodigoFonte(c);
        if (!Existe(m, municipal ? VerFonteMunicipal : VerFonteEstadual, bim, fonte))
            espacado(210, QStringLiteral(". Fonte: '") + fonte + u'\'');
        if (!ProjetoRegistrado(m, c.value(Atividade), c.value(Programa))) espacado(211);
        const QString fs = c.value(FuncaoSub);
        const auto resto = [&fs] { return QStringLiteral(". Função/SubFunção: '") + fs + u'\''; };
        if (!Existe(m, VerFuncao, fs.left(2))) espacado(300, resto());
        if (!Existe(m, VerSubfuncao, fs.right(3))) espacado(301, resto());
        if (IdUnidade(m, c.value(Institucional)).isEmpty()) espacado(214);
        const auto empB = Centavos(c.value(QStringLiteral("ValorEmpBimestre")));
        const auto empE = Centavos(c.value(QStringLiteral("ValorEmpExercicio")));
        if (empB && empE) {
            if (*empB > *empE)
                espacado(207, QStringLiteral(" - '") + QString::number(*empE) +
                                  QStringLiteral("' < '") + QString::number(*empB) + u'\'');
            const auto liqB = Centavos(c.value(QStringLiteral("ValorLiqBimestre")));
            const auto liqE = Centavos(c.value(QStringLiteral("ValorLiqExercicio")));
            if (liqB && liqE && *liqB > *liqE)
                espacado(208, QStringLiteral(" - '") + QString::number(*liqE) +
                                  QStringLiteral("' < '") + QString::number(*liqB) + u'\'');
        }
        break;
    }
    default:
        break;
    }
    return codigo;
}

// The period's programme of that code, looked up once a run.
QVariant IdPrograma(Memoria& m, const QString& codigo)
{
    const auto achado = m.idsProgramas.constFind(codigo);
    if (achado != m.idsProgramas.constEnd()) return *achado;
    const QVariant id =
        m.banco.escalar(QStringLiteral("SELECT idClassificacaoProgramaticaPrograma FROM "
                                       "ClassificacaoProgramaticaPrograma WHERE codigo = ? AND "
                                       "bimestre_referencia = ?"),
                        {codigo, m.periodo.chave()});
    m.idsProgramas.insert(codigo, id);
    return id;
}

void GravaPrograma(Memoria& m, const CamposLinha& c, const IdsAnteriores& anteriores)
{
    const Banco& b = m.banco;
    const QString bim = m.periodo.chave();
    const QString codigo = c.value(QStringLiteral("CodigoPrograma"));
    const QVariant id = IdPrograma(m, codigo);
    if (id.isValid())
        b.executa(QStringLiteral("UPDATE ClassificacaoProgramaticaPrograma SET descricao = ? WHERE "
                                 "idClassificacaoProgramaticaPrograma = ?"),
                  {c.value(QStringLiteral("DescricaoPrograma")), id});
    else if (const qint64 antigo =
                 anteriores.livre(b, QStringLiteral("ClassificacaoProgramaticaPrograma"),
                                  QStringLiteral("idClassificacaoProgramaticaPrograma"),
                                  c.value(QStringLiteral("CodigoPrograma")))) {
        b.executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma "
                                 "(idClassificacaoProgramaticaPrograma, "
                                 "bimestre_referencia, codigo, descricao) VALUES (?, ?, ?, ?)"),
                  {antigo, bim, c.value(QStringLiteral("CodigoPrograma")),
                   c.value(QStringLiteral("DescricaoPrograma"))});
        m.idsProgramas.insert(codigo, antigo);
        ProgramaAcrescentado(m, antigo);
    } else {
        b.executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma "
                                 "(bimestre_referencia, codigo, descricao) "
                                 "VALUES (?, ?, ?)"),
                  {bim, c.value(QStringLiteral("CodigoPrograma")),
                   c.value(QStringLiteral("DescricaoPrograma"))});
        const qint64 novo = b.ultimoId();
        m.idsProgramas.insert(codigo, novo);
        ProgramaAcrescentado(m, novo);
    }
}

void GravaProjeto(Memoria& m, const CamposLinha& c, const IdsAnteriores& anteriores)
{
    const Banco& b = m.banco;
    const QString bim = m.periodo.chave();
    const QString programa = c.value(QStringLiteral("CodigoPrograma"));
    const QString projeto = c.value(QStringLiteral("CodigoProjeto"));
    const QString descricao = c.value(QStringLiteral("DescricaoProjeto"));
    const QVariant idPrograma = IdPrograma(m, programa);
    if (!idPrograma.isValid())
        throw ImportacaoInterrompida(
            QStringLiteral("Existe um projeto relacionado a um programa não cadastrado.\r") +
            programa + QStringLiteral(" - ") + projeto + QStringLiteral(" - ") + descricao);
    const QVariant id = ProjetoDoPeriodo(m, idPrograma, projeto);
    if (id.isValid()) {
        b.executa(QStringLiteral("UPDATE ClassificacaoProgramaticaProjeto SET descricao = ? WHERE "
                                 "idClassificacaoProgramaticaProjeto = ?"),
                  {descricao, id});
        return;
    }
    qint64 novo = anteriores.livre(b, QStringLiteral("ClassificacaoProgramaticaProjeto"),
                                   QStringLiteral("idClassificacaoProgramaticaProjeto"),
                                   programa + u'|' + projeto);
    if (novo) {
        b.executa(
            QStringLiteral(
                "INSERT INTO ClassificacaoProgramaticaProjeto (idClassificacaoProgramaticaProjeto, "
                "bimestre_referencia, "
                "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, "
                "codigo, descricao) VALUES (?, ?, ?, ?, ?)"),
            {novo, bim, idPrograma, projeto, descricao});
    } else {
        b.executa(
            QStringLiteral(
                "INSERT INTO ClassificacaoProgramaticaProjeto (bimestre_referencia, "
                "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, codigo, descricao) "
                "VALUES (?, ?, ?, ?)"),
            {bim, idPrograma, projeto, descricao});
        novo = b.ultimoId();
    }
    m.projetos->insert(ChaveProjeto(idPrograma, projeto), novo);
    if (m.pares) m.pares->insert(ParDeCodigos(programa, projeto));
}

void GravaUnidade(Memoria& m, const CamposLinha& c)
{
    const Banco& b = m.banco;
    const QString codigo = c.value(QStringLiteral("CodigoUnidade"));
    const QString nome = c.value(QStringLiteral("NomeUnidade"));
    bool nomeNumerico = false;
    nome.left(14).toLongLong(&nomeNumerico);
    if (QStringLiteral("349").contains(codigo.left(1)) && !codigo.isEmpty() && nome.size() >= 14 &&
        nomeNumerico &&
        !m.pergunta(QStringLiteral(
            "Talvez o Layout esteja com modelo antigo. Deseja continuar com a importação.")))
        throw ImportacaoInterrompida(QString());
    const QString orgao = codigo.left(2);
    const QString unidade = codigo.mid(2, 9);
    QString idOrgao = PesquisasBanco::RetornaIdOrgaoInstitucional(b, orgao);
    if (UnidadeRegistrada(m, codigo)) {
        b.executa(
            QStringLiteral("UPDATE ClassificacaoInstitucionalUnidadeOrcamentaria SET nome = ?, "
                           "cnpj = '' WHERE "
                           "ClassificacaoInstitucionalOrgao_idClassInstOrgao = ? AND codigo = ?"),
            {nome, idOrgao, unidade});
        return;
    }
    if (idOrgao.isEmpty()) {
        const int novo =
            ProximoCodigo(m.banco, QStringLiteral("ClassificacaoInstitucionalOrgao"),
                          QStringLiteral("idClassificacaoInstitucionalOrgao"), m.falha);
        b.executa(
            QStringLiteral(
                "INSERT INTO ClassificacaoInstitucionalOrgao (idClassificacaoInstitucionalOrgao, "
                "codigo, descricao, cnpj) VALUES (?, ?, '', '')"),
            {novo, orgao});
        idOrgao = QString::number(novo);
        UnidadesAcrescentadas(m, QStringLiteral("o.idClassificacaoInstitucionalOrgao = ?"), novo);
    }
    // The register's largest number plus one, read once: then one more for each unit this run adds.
    if (!m.proximaUnidade)
        if (const int proximo = ProximoCodigo(
                m.banco, QStringLiteral("ClassificacaoInstitucionalUnidadeOrcamentaria"),
                QStringLiteral("idClassificacaoInstitucionalUnidadeOrcamentaria"), m.falha))
            m.proximaUnidade = proximo;
    const int id = m.proximaUnidade ? int(*m.proximaUnidade) : 0;
    b.executa(
        QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                       "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
                       "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome, cnpj) "
                       "VALUES (?, ?, ?, ?, '')"),
        {id, idOrgao, unidade, nome});
    // Past the largest number the register takes, the next one is refused as ProximoCodigo refuses
    // it.
    if (m.proximaUnidade && *m.proximaUnidade < std::numeric_limits<qint32>::max())
        ++*m.proximaUnidade;
    else
        m.proximaUnidade.reset();
    UnidadesAcrescentadas(
        m, QStringLiteral("u.idClassificacaoInstitucionalUnidadeOrcamentaria = ?"), id);
}

// SQLite's TRIM: blanks only, at both ends.
QStringView AparaBrancos(QStringView t)
{
    while (!t.isEmpty() && t.front() == u' ')
        t = t.sliced(1);
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    return t;
}

// The key columns compare as the table declares them (NOCASE), the unit code
// trimmed and exact, as the stored rows were always matched.

const QStringList ColunasChave = [] {
    // The described keys, the programme and project before the function and subfunction.
    const QStringList& k = Descricao01::Despesa().chaves;
    QStringList r;
    for (const int i : {0, 1, 2, 3, 4, 5, 6, 9, 10, 7, 8})
        r << k.at(i);
    return r;
}();
// The described amounts the file brings (the additional credits it does not), in the file's order.
const QStringList ColunasValores = Descricao01::Despesa().nomes({0, 2, 3, 4, 5, 6, 7, 8});
constexpr int PosicaoUnidade = 6;

// The eleven parts after the period, as a stored row matches them.
// Made in one buffer: a key is made for every expenditure line.
QString ChaveDaLinha(const QStringList& partes)
{
    qsizetype tamanho = partes.size();
    for (const QString& p : partes)
        tamanho += p.size();
    QString chave;
    chave.reserve(tamanho);
    for (qsizetype i = 0; i < partes.size(); ++i) {
        if (i > 0) chave += u'\x1f';
        if (i == PosicaoUnidade) {
            chave += AparaBrancos(partes[i]);
            continue;
        }
        // SemCaixa, letter by letter.
        for (const QChar c : partes[i])
            chave += c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
    }
    return chave;
}

quint64 Resumo(const QString& chave)
{
    if constexpr (sizeof(std::size_t) >= sizeof(quint64))
        return qHash(chave, 0);
    else
        return (quint64(qHash(chave, 1)) << 32) | qHash(chave, 2);
}

// The key of a stored row from its key columns, from the first of them on;
// none when a part is null (a null part matches nothing).
std::optional<QString> ChaveGuardada(const Consulta& c, int primeira)
{
    QStringList partes;
    for (int k = 0; k < ColunasChave.size(); ++k) {
        const QVariant v = c.valor(primeira + k);
        if (v.isNull()) return std::nullopt;
        partes << v.toString();
    }
    return ChaveDaLinha(partes);
}

const Guardadas& DespesasDoPeriodo(Memoria& m)
{
    if (m.despesas) return *m.despesas;
    Guardadas linhas;
    QSet<QString> vistas;
    Consulta c =
        m.banco.consulta(ComTabelasAnexo01(QStringLiteral("SELECT rowid, %1 FROM {despesa} WHERE "
                                                          "{periodo} = ? ORDER BY rowid"))
                             .arg(ColunasChave.join(QStringLiteral(", "))),
                         {m.periodo.chave()});
    for (; !c.eof(); c.proximo()) {
        const std::optional<QString> chave = ChaveGuardada(c, 1);
        // The first row of a key is the one the run adds to, as a search in rowid order finds it.
        if (chave && !vistas.contains(*chave)) {
            vistas.insert(*chave);
            linhas.insere(Resumo(*chave), c.inteiro(0));
        }
    }
    m.despesas = std::move(linhas);
    return *m.despesas;
}

// The statements of the writer, made once: every expenditure line runs one.
const QString SqlGuardada =
    ComTabelasAnexo01(QStringLiteral("SELECT %1, %2 FROM {despesa} WHERE rowid = ?"))
        .arg(ColunasChave.join(QStringLiteral(", ")), ColunasValores.join(QStringLiteral(", ")));
const QString SqlSomaGuardada =
    ComTabelasAnexo01(QStringLiteral("UPDATE {despesa} SET %1 = ? WHERE rowid = ?"))
        .arg(ColunasValores.join(QStringLiteral(" = ?, ")));
// The new rows go to the table in groups, one INSERT of many rows for each
// group: a long file runs a fraction of the statements. 40 rows of 20 values
// stay under the 999 values that any SQLite takes in one statement.
constexpr qsizetype LinhasPorInsercao = 40;
constexpr qsizetype ColunasInseridas = 20;

QString SqlInsereDespesas(qsizetype linhas)
{
    QString valores = QStringLiteral("(?");
    for (qsizetype k = 1; k < ColunasInseridas; ++k)
        valores += QStringLiteral(", ?");
    valores += u')';
    QStringList grupos;
    for (qsizetype i = 0; i < linhas; ++i)
        grupos << valores;
    return ComTabelasAnexo01(QStringLiteral("INSERT INTO {despesa} ({periodo}, %1, %2) VALUES "))
               .arg(ColunasChave.join(QStringLiteral(", ")),
                    ColunasValores.join(QStringLiteral(", "))) +
           grupos.join(QStringLiteral(", "));
}

// Writes the rows waiting and learns their rowids: each new row of a table
// without its own key takes the largest rowid plus one, so a group's rows
// follow the largest rowid before it. Near the end of the rowid range SQLite
// picks them at random instead: there every row goes alone.
void GravaPendentes(Memoria& m)
{
    if (m.pendentes.isEmpty()) return;
    const Banco& b = m.banco;
    const qsizetype n = m.pendentes.size();
    const qint64 maior =
        b.escalar(ComTabelasAnexo01(QStringLiteral("SELECT max(rowid) FROM {despesa}")))
            .toLongLong();
    if (maior > std::numeric_limits<qint64>::max() - n) {
        static const QString sozinha = SqlInsereDespesas(1);
        for (const Memoria::Pendente& p : m.pendentes) {
            b.executa(sozinha, p.valores);
            m.despesas->insere(p.resumo, b.ultimoId());
        }
    } else {
        static const QString cheia = SqlInsereDespesas(LinhasPorInsercao);
        QVariantList valores;
        valores.reserve(n * ColunasInseridas);
        for (Memoria::Pendente& p : m.pendentes)
            valores.append(std::move(p.valores)); // the rows are left behind below
        b.executa(n == LinhasPorInsercao ? cheia : SqlInsereDespesas(n), valores);
        if (b.ultimoId() != maior + n)
            throw Erro(QStringLiteral(
                "As linhas de despesa gravadas não receberam os números esperados."));
        for (qsizetype i = 0; i < n; ++i)
            m.despesas->insere(m.pendentes[i].resumo, maior + 1 + i);
    }
    m.pendentes.clear();
}

void GravaDespesa(Memoria& m, const CamposLinha& c, ContextoLinha& ctx)
{
    const Banco& b = m.banco;
    const QString fonte = CodigoFonte(c);
    if (!Existe(m, Esfera(m) == u"E" ? VerRegistroEstadual : VerRegistroMunicipal, fonte))
        throw ImportacaoInterrompida(
            QStringLiteral("Fonte ") + fonte + QStringLiteral(" não está cadastrada."), true);
    const QString fs = c.value(FuncaoSub);
    const QStringList partes = {c.value(Categoria),
                                c.value(Grupo),
                                c.value(Modalidade),
                                c.value(Elemento),
                                c.value(Desdobramento),
                                fonte,
                                c.value(Institucional),
                                c.value(Programa),
                                c.value(Atividade),
                                fs.left(2),
                                fs.right(3)};
    const QString chave = ChaveDaLinha(partes);
    const quint64 resumo = Resumo(chave);
    std::optional<qint64> guardada;
    Consulta atual;
    for (const qint64 rowid : DespesasDoPeriodo(m).candidatas(resumo)) {
        atual = b.consulta(SqlGuardada, {rowid});
        if (!atual.eof() && ChaveGuardada(atual, 0) == chave) {
            guardada = rowid;
            break;
        }
    }
    // Not stored: perhaps a row of this run still waiting.
    Memoria::Pendente* pendente = nullptr;
    if (!guardada)
        for (Memoria::Pendente& p : m.pendentes)
            if (p.resumo == resumo && p.chave == chave) {
                pendente = &p;
                break;
            }
    const bool existe = guardada.has_value();
    // What the line adds to its row adds to the period's totals: an amount they
    // cannot take stops the run, named, as the window refuses it.
    if (!m.totais) m.totais.emplace(Despesa::LimitesDoPeriodo(b, m.periodo));
    // The line's amounts, read once; in the file's order, which is the totals' own.
    QList<Moeda> parcelas;
    parcelas.reserve(Valores.size());
    for (const QString& v : Valores) {
        // One not informed adds nothing.
        const auto n = Centavos(c.value(v));
        parcelas << (n ? Moeda::deCentavos(*n) : Moeda());
    }
    AcrescentaAosTotais(*m.totais, c, Valores, parcelas);
    QVariantList valores;
    valores.reserve(Valores.size() + 1);
    for (qsizetype k = 0; k < Valores.size(); ++k)
        valores.append(
            QVariant::fromValue(existe ? parcelas[k] + atual.moeda(Valores[k]) : parcelas[k]));
    if (pendente) {
        // The same sums as on a stored row, on the row that waits.
        for (qsizetype k = 0; k < Valores.size(); ++k) {
            QVariant& v = pendente->valores[ColunasInseridas - Valores.size() + k];
            v = QVariant::fromValue(v.value<Moeda>() + parcelas[k]);
        }
    }
    if (existe || pendente) {
        if (existe) {
            valores.append(*guardada);
            b.executa(SqlSomaGuardada, valores);
        }
        GravaLog(ctx.arquivoAtualizacoes, QStringLiteral("Linha: ") +
                                              QString::number(ctx.numeroLinha) +
                                              QStringLiteral(" - ") + ctx.linha);
        ++ctx.atualizacoes;
        return;
    }
    QVariantList linha;
    linha.reserve(ColunasInseridas);
    linha.append(m.periodo.chave());
    for (const QString& p : partes)
        linha.append(p);
    linha.append(valores);
    m.pendentes.append({chave, resumo, std::move(linha)});
    if (m.pendentes.size() == LinhasPorInsercao) GravaPendentes(m);
}

void Grava(Memoria& m, const CamposLinha& c, QChar tipo, ContextoLinha& ctx)
{
    switch (tipo.unicode()) {
    case u'1':
        GravaPrograma(m, c, m.anteriores->programas);
        m.esqueceRegistros();
        break;
    case u'2':
        // No check's answer reads the projects: the ones the run adds are kept in its sets.
        GravaProjeto(m, c, m.anteriores->projetos);
        break;
    case u'3':
        GravaUnidade(m, c);
        m.esqueceRegistros();
        break;
    case u'4':
        GravaDespesa(m, c, ctx);
        break;
    default:
        break;
    }
}

} // namespace

ImportadorAnexo
ImportadorAnexo01DespesaDaSessao(const Sessao& sessao,
                                 const std::function<bool(const QString&)>& continua,
                                 const FalhaRotina& falha)
{
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo 01 - Despesa");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Despesa");
    i.tagInicio = 2;
    i.tagFim = 4;
    i.tag = [](const QString&) { return QStringLiteral("A1D"); };
    i.mensagemConteudo = QStringLiteral("O Arquivo selecionado não contém dados de despesa.");
    i.colunaSubstituir = 5;
    i.movimento = {Descricao01::Despesa().nome, Descricao01::Despesa().periodo};
    i.apagadas = {i.movimento,
                  {QStringLiteral("ClassificacaoProgramaticaPrograma"),
                   QStringLiteral("bimestre_referencia")},
                  {QStringLiteral("ClassificacaoProgramaticaProjeto"),
                   QStringLiteral("bimestre_referencia")}};
    i.copiadasBancoAnterior = {{Descricao01::Despesa().nome, Descricao01::Despesa().periodo}};
    i.prefixoLog = QStringLiteral("DE");
    i.falhaNomeiaCampo = true;
    i.prefixoLogAtualizacoes = QStringLiteral("DE_ATT");
    auto memoria = std::make_shared<Memoria>(sessao, continua, falha);
    // A programme or project the file brings again keeps the id the replace took from it.
    i.apagadasAgora = [memoria, apagadas = i.apagadas] {
        const Banco& b = memoria->banco;
        const QString bim = memoria->periodo.chave();
        memoria->anteriores->programas.le(
            b,
            QStringLiteral("SELECT codigo, idClassificacaoProgramaticaPrograma FROM "
                           "ClassificacaoProgramaticaPrograma "
                           "WHERE bimestre_referencia = ?"),
            {bim});
        memoria->anteriores->projetos.le(
            b,
            QStringLiteral(
                "SELECT p.codigo || '|' || j.codigo, j.idClassificacaoProgramaticaProjeto FROM "
                "ClassificacaoProgramaticaProjeto j JOIN ClassificacaoProgramaticaPrograma p ON "
                "p.idClassificacaoProgramaticaPrograma = "
                "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma WHERE "
                "j.bimestre_referencia = ?"),
            {bim});
        return apagadas;
    };
    i.aoIniciar = [memoria] { memoria->reinicia(); };
    i.layout = LayoutDe;
    i.critica = [memoria](const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log) {
        return Critica(*memoria, c, tipo, numeroLinha, log);
    };
    i.grava = [memoria](const CamposLinha& c, QChar tipo, ContextoLinha& ctx) {
        Grava(*memoria, c, tipo, ctx);
    };
    // The rows still waiting go in at the trailer, before the Annex 02 rebuild reads them.
    i.aoConcluir = [memoria](ContextoLinha&) { GravaPendentes(*memoria); };
    i.aoConcluirSemErro = [memoria] { Anexo02::Reconstroi(memoria->banco, memoria->periodo); };
    return i;
}
