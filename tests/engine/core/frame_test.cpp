// The rules that game code leans on: hook order within a frame, references to destroyed objects,
// and routines that outlive, pause with, or destroy their owners.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "support/test_engine.h"

using engine::Component;
using engine::Engine;
using engine::Object;
using engine::Ref;
using engine::Routine;
using testing_support::MakeLogicEngine;
using testing_support::RunFrames;

namespace {

std::vector<std::string> gCalls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name) : tag(std::move(name)) {}
  std::string tag;
  void OnCreate() override { gCalls.push_back(tag + ".OnCreate"); }
  void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
  void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
  void Start() override { gCalls.push_back(tag + ".Start"); }
  void FixedUpdate() override { gCalls.push_back(tag + ".FixedUpdate"); }
  void Update() override { gCalls.push_back(tag + ".Update"); }
  void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
  void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};

Recorder& AddRecorder(Object& o, std::string tag) { return o.Add<Recorder>(std::move(tag)); }

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  std::unique_ptr<Engine> engine = MakeLogicEngine();
};

TEST_F(FrameTest, HooksRunInFrameOrderAndInOrderOfCreation) {
  Object& b = engine->CreateObject("B");
  Object& a = engine->CreateObject("A");
  AddRecorder(b, "b");  // created first, so it runs first, whatever the addresses
  AddRecorder(a, "a");
  EXPECT_EQ(gCalls, (std::vector<std::string>{"b.OnCreate", "b.OnEnable", "a.OnCreate", "a.OnEnable"}));
  gCalls.clear();
  engine->RunFrame(false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"b.Start", "a.Start", "b.FixedUpdate", "a.FixedUpdate",
                                              "b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

TEST_F(FrameTest, InactiveObjectsWaitForOnCreateUntilFirstActive) {
  Object& parent = engine->CreateObject("Room");
  parent.SetActive(false);
  Object& child = engine->CreateObject("Coin", &parent);
  AddRecorder(child, "coin");
  RunFrames(*engine, 2);
  EXPECT_TRUE(gCalls.empty());
  parent.SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"coin.OnCreate", "coin.OnEnable"}));
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(gCalls.back(), "coin.OnEnable");
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "coin.OnCreate"), 1);
}

/// Wakes another object from its Start.
class Waker : public Component {
 public:
  Ref<Object> sleeper;
  void Start() override {
    if (sleeper) sleeper->SetActive(true);
  }
};

// Frames that start nothing skip the search for new components; one that comes alive at any moment,
// even during another's Start and earlier in creation order, still starts at the next frame.
TEST_F(FrameTest, AComponentThatComesAliveLaterStartsAtTheNextFrame) {
  Object& sleeper = engine->CreateObject("Sleeper");
  sleeper.SetActive(false);
  AddRecorder(sleeper, "sleeper");
  Object& late = engine->CreateObject("Late");
  Recorder& lateRecorder = AddRecorder(late, "late");
  lateRecorder.SetEnabled(false);
  engine->CreateObject("Waker").Add<Waker>().sleeper = &sleeper;
  gCalls.clear();
  engine->RunFrame(false);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "sleeper.Start"), 0) << "its turn had passed";
  engine->RunFrame(false);
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "sleeper.Start"), 1);
  RunFrames(*engine, 3);
  gCalls.clear();
  lateRecorder.SetEnabled(true);
  engine->RunFrame(false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"late.OnEnable", "late.Start", "sleeper.FixedUpdate",
                                              "late.FixedUpdate", "sleeper.Update", "late.Update",
                                              "sleeper.LateUpdate", "late.LateUpdate"}));
}

/// Has only an Update, in which it makes a recorder on its first frame and destroys another.
class Spawner : public Component {
 public:
  Ref<Object> doomed;
  bool spawned = false;
  void Update() override {
    gCalls.push_back("spawner.Update");
    if (spawned) return;
    spawned = true;
    AddRecorder(GetEngine().CreateObject("New"), "new");
    if (doomed) doomed->DestroyImmediate();
  }
};

/// Has only a LateUpdate.
class Follower : public Component {
 public:
  void LateUpdate() override { gCalls.push_back("follower.LateUpdate"); }
};

TEST_F(FrameTest, EachHookCallsOnlyTheClassesThatHaveItInOrderOfCreation) {
  AddRecorder(engine->CreateObject("First"), "first");
  Object& doomed = engine->CreateObject("Doomed");
  AddRecorder(doomed, "doomed");
  engine->CreateObject("Spawner").Add<Spawner>().doomed = &doomed;
  engine->CreateObject("Follower").Add<Follower>();
  // Made without its class known, as a prefab loader could: called for every hook.
  engine->CreateObject("Plain").AddComponent(std::make_unique<Recorder>("plain"));
  gCalls.clear();
  engine->RunFrame(false);
  // The recorder made in Update waits for the next frame; the destroyed one is not called again.
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"first.Start", "doomed.Start", "plain.Start", "first.FixedUpdate",
                                      "doomed.FixedUpdate", "plain.FixedUpdate", "first.Update",
                                      "doomed.Update", "spawner.Update", "new.OnCreate", "new.OnEnable",
                                      "doomed.OnDisable", "doomed.OnDestroy", "plain.Update",
                                      "first.LateUpdate", "follower.LateUpdate", "plain.LateUpdate"}));
  gCalls.clear();
  engine->RunFrame(false);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"new.Start", "first.FixedUpdate", "plain.FixedUpdate",
                                              "new.FixedUpdate", "first.Update", "spawner.Update",
                                              "plain.Update", "new.Update", "first.LateUpdate",
                                              "follower.LateUpdate", "plain.LateUpdate", "new.LateUpdate"}));
}

TEST_F(FrameTest, DestroyHappensAtTheEndOfTheFrameAndRefsThenReadEmpty) {
  Object& parent = engine->CreateObject("Turret");
  Object& child = engine->CreateObject("Barrel", &parent);
  auto& rec = AddRecorder(child, "barrel");
  Ref<Object> parentRef(&parent);
  Ref<Recorder> recRef(&rec);
  RunFrames(*engine, 1);
  gCalls.clear();
  parent.Destroy();
  EXPECT_TRUE(parentRef);  // still there until the frame's destruction step
  engine->RunFrame(false);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recRef);
  EXPECT_EQ(recRef.Get(), nullptr);
  // It still ran this frame's hooks, then was disabled and destroyed.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"barrel.FixedUpdate", "barrel.Update", "barrel.LateUpdate",
                                              "barrel.OnDisable", "barrel.OnDestroy"}));
  EXPECT_EQ(engine->ObjectCount(), 0u);
}

// A routine's story, recorded frame by frame.
class Walker : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  Routine Walk() {
    log->push_back("start");
    co_await engine::NextFrame();
    log->push_back("next");
    co_await engine::Seconds(0.5f);
    log->push_back("half");
    co_await Step();
    log->push_back("after step");
  }
  Routine Step() {
    co_await engine::EndOfFrame();
    log->push_back("end of frame");
  }
  Routine DestroySelf(bool deactivate) {
    log->push_back("before");
    if (deactivate)
      GetObject().SetActive(false);
    else
      GetObject().Destroy();
    log->push_back("runs on to its next wait");
    co_await engine::NextFrame();
    log->push_back("never");
  }
};

TEST_F(FrameTest, RoutineWaitsCountFramesOfGameTime) {
  std::vector<std::string> log;
  Object& o = engine->CreateObject("Walker");
  auto& w = o.Add<Walker>();
  w.log = &log;
  w.Run(w.Walk());
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));  // runs at once up to its first wait
  engine->RunFrame(false);
  EXPECT_EQ(log.back(), "next");
  RunFrames(*engine, 29);
  EXPECT_EQ(log.back(), "next");
  engine->RunFrame(false);  // 30 frames = 0.5 s, then the nested step's end of the same frame
  EXPECT_EQ(log, (std::vector<std::string>{"start", "next", "half", "end of frame", "after step"}));
}

TEST_F(FrameTest, GameTimeStopsAtTimeScaleZeroButRealTimeRuns) {
  std::vector<std::string> log;
  Object& o = engine->CreateObject("Walker");
  auto& w = o.Add<Walker>();
  w.log = &log;
  w.Run(w.Walk());
  engine->RunFrame(false);
  engine->SetTimeScale(0);
  RunFrames(*engine, 100);
  EXPECT_EQ(log.back(), "next");
  engine->SetTimeScale(1);
  RunFrames(*engine, 29);
  EXPECT_EQ(log.back(), "next");
  engine->RunFrame(false);
  EXPECT_EQ(log.back(), "after step");
}

TEST_F(FrameTest, RoutineThatEndsItsOwnerRunsOnToItsNextWait) {
  for (bool deactivate : {false, true}) {
    std::vector<std::string> log;
    Object& o = engine->CreateObject("Bullet");
    auto& w = o.Add<Walker>();
    w.log = &log;
    w.Run(w.DestroySelf(deactivate));
    RunFrames(*engine, 3);
    if (deactivate) o.SetActive(true);
    RunFrames(*engine, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "runs on to its next wait"})) << deactivate;
  }
}

TEST_F(FrameTest, RoutinePausesWhileAnAncestorIsInactiveAndIsCancelledWithItsOwnObject) {
  std::vector<std::string> log;
  Object& room = engine->CreateObject("Room");
  Object& coin = engine->CreateObject("Coin", &room);
  auto& w = coin.Add<Walker>();
  w.log = &log;
  w.Run(w.Walk());
  room.SetActive(false);
  RunFrames(*engine, 100);
  EXPECT_EQ(log.size(), 1u);  // paused, and its wait did not advance
  room.SetActive(true);
  engine->RunFrame(false);
  EXPECT_EQ(log.back(), "next");
  coin.SetActive(false);  // a pooled coin forgets its old life
  coin.SetActive(true);
  RunFrames(*engine, 100);
  EXPECT_EQ(log.back(), "next");
}

}  // namespace

namespace {

class Waiter : public engine::Component {
 public:
  int resumed = 0;
  Routine WaitFor(std::shared_ptr<bool> flag) {
    auto raised = [flag] { return *flag; };
    co_await engine::Until(raised);
    ++resumed;
    auto lowered = [flag] { return !*flag; };
    co_await engine::Until(lowered);
    ++resumed;
  }
};

TEST_F(FrameTest, UntilKeepsWhatItsPredicateCaptures) {
  auto flag = std::make_shared<bool>(false);
  Object& o = engine->CreateObject("Waiter");
  auto& w = o.Add<Waiter>();
  w.Run(w.WaitFor(flag));
  std::weak_ptr<bool> watch = flag;
  flag.reset();  // only the routine's predicate holds it now
  RunFrames(*engine, 3);
  EXPECT_EQ(w.resumed, 0);
  *watch.lock() = true;
  RunFrames(*engine, 2);
  EXPECT_EQ(w.resumed, 1);
  *watch.lock() = false;
  RunFrames(*engine, 2);
  EXPECT_EQ(w.resumed, 2);
  RunFrames(*engine, 2);
  EXPECT_TRUE(watch.expired());  // released once the routine is done
}

}  // namespace
