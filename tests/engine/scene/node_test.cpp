/*
 * Checks the life of nodes and their components: hook order, delayed destruction, copying,
 * reparenting and searching. Tracer components append each hook to one shared string, which tests
 * clear or exchange before the part they want to compare. The fixture gives most tests the same
 * small tree, A with its child B, and Step advances the world so that pending starts, updates and
 * destructions happen.
 */
#include "engine/scene/node.h"

#include "engine/scene/schema.h"
#include "support/world_test.h"

namespace engine {
namespace {

std::string trace;

struct Link {
  static void Describe(Schema<Link>& schema) { schema.Field("node", &Link::node); }
  Ref<Node> node;
};

struct Tracer : Component {
  static void Describe(Schema<Tracer>& schema) { schema.Field("links", &Tracer::links); }

  // Keeps just the first letter of the node's name, so a copy called "A(Clone)" is also traced as
  // "A".
  void Note(const char* hook) { trace += Name().substr(0, 1) + "." + hook + " "; }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnUpdate() override { Note("update"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

  std::vector<Link> links;
  int undeclared = 0;
};

struct Clumsy : Component {
  // Dereferencing the empty Ref throws, which gives the update loop a failing callback to survive.
  void OnUpdate() override { Ref<Node>()->SetActive(false); }
};

class Nodes : public WorldTest {
 protected:
  Nodes() {
    Register<Tracer>();
    a->AddComponent<Tracer>();
    b->AddComponent<Tracer>();
    // Adding the tracers to active nodes may already have run hooks, so the trace is emptied
    // before a test begins.
    trace.clear();
  }

  Ref<Node> a = CreateNode("A");
  Ref<Node> b = CreateNode("B", a);
};

TEST_F(Nodes, RunHooksInOrder) {
  a->SetActive(false);
  trace.clear();
  const Ref<Node> copy = Instantiate(a);
  // A copy of an inactive node is inactive too, and none of its hooks run until it is first
  // activated.
  EXPECT_EQ(trace, "");
  copy->SetActive(true);
  EXPECT_EQ(std::exchange(trace, ""), "A.created B.created A.enabled B.enabled ");
  Destroy(copy);
  // Destroying the child, or the same node again, must not repeat any hook. The nodes still start
  // and update once before they go, and the second step adds nothing.
  Destroy(copy->Child(0));
  Destroy(copy);
  Step(2);
  EXPECT_EQ(trace,
            "A.started B.started A.update B.update A.disabled B.disabled A.destroyed B.destroyed ");
}

TEST_F(Nodes, LeaveEmptyRefsBehind) {
  const Ref<Tracer> tracer = b->GetComponent<Tracer>();
  a->SetActive(false);
  Destroy(a, 0.05f);
  // Two steps leave the 0.05 delay unfinished and the third completes it, even though the node is
  // inactive.
  Step(2);
  EXPECT_TRUE(tracer);
  Step();
  // A new node may take over the freed storage, and the old Ref must still read as empty instead
  // of finding the newcomer.
  CreateNode("Reuses the slot");
  EXPECT_FALSE(tracer);
  EXPECT_EQ(tracer, nullptr);
  EXPECT_THROW(tracer->Name(), std::logic_error);
}

TEST_F(Nodes, LoseOnlyTheCallbackThatThrows) {
  a->SetActive(false);
  CreateNode("Clumsy")->AddComponent<Clumsy>();
  // A and B are enabled again after Clumsy exists, and their updates must still close the trace
  // despite its exception.
  a->SetActive(true);
  Step();
  EXPECT_TRUE(trace.ends_with("A.update B.update "));
  EXPECT_EQ(TakeReportedErrors(),
            std::vector<std::string>{"Clumsy (Clumsy): used an empty Ref<Node>"});
}

TEST_F(Nodes, CopyDeclaredFieldsAndRemapInsideTheTree) {
  const Ref<Node> outside = CreateNode("Outside");
  const Ref<Tracer> original = a->GetComponent<Tracer>();
  original->links = {{b}, {outside}};
  original->undeclared = 1;

  const Ref<Tracer> copy = Instantiate(original);
  EXPECT_EQ(copy->Name(), "A(Clone)");
  ASSERT_EQ(copy->links.size(), 2u);
  // B lies inside the copied tree, so the link moves to the copy's own B. Outside does not, so
  // that link keeps its target. The undeclared member falls back to its initial 0.
  EXPECT_EQ(copy->links[0].node, copy->GetNode()->Find("B"));
  EXPECT_EQ(copy->links[1].node, outside);
  EXPECT_EQ(copy->undeclared, 0);
}

TEST_F(Nodes, KeepTheirWorldTransformUnderAnyParent) {
  const Ref<Node> thing = CreateNode("Thing");
  thing->SetPosition({1, 2, -3});
  thing->SetEulerAngles({0, 180, -30});
  thing->SetLocalScale({2, 3, 1});
  const Vector3 corner = thing->TransformPoint({1, 1, 0});

  a->SetPosition({5, -1, 2});
  a->SetEulerAngles({0, 0, 70});
  // The second scale mirrors the parent on x, so keeping the corner in place also requires
  // handling a negative scale.
  for (const Vector3 scale : {Vector3{2, 2, 1}, Vector3{-0.5f, 0.5f, 1}}) {
    a->SetLocalScale(scale);
    thing->SetParent(b);
    EXPECT_LT(glm::distance(thing->TransformPoint({1, 1, 0}), corner), 1e-4f);
    thing->SetParent(nullptr);
  }
  // Angles read back in positive degrees, so the -30 set above returns as 330.
  EXPECT_LT(glm::distance(thing->EulerAngles(), {0, 180, 330}), 1e-2f);

  // A zero scale cannot be divided out, yet leaving such a parent must give back the scale of {2,
  // 3, 1}.
  a->SetLocalScale(Vector3{0});
  thing->SetParent(b);
  thing->SetParent(nullptr);
  EXPECT_LT(glm::distance(thing->LocalScale(), {2, 3, 1}), 1e-4f);

  // B is A's own child, so this would close a loop; the request leaves A without a parent.
  a->SetParent(b);
  EXPECT_FALSE(a->Parent());
}

TEST_F(Nodes, SearchActiveOrAll) {
  b->SetActive(false);
  EXPECT_EQ(a->GetComponentsInChildren<Component>().size(), 1u);
  EXPECT_EQ(a->GetComponentsInChildren<Tracer>(Search::All).size(), 2u);
  // C sits below the inactive B, whose Tracer is passed over in favour of A's.
  EXPECT_EQ(CreateNode("C", b)->GetComponentInParent<Tracer>()->GetNode(), a);
}

}  // namespace
}  // namespace engine
